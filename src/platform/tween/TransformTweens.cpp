#include "platform/tween/TransformTweens.h"

#include "platform/objects/GameObject.h"

namespace platform::tween {
namespace {

using Weak = std::weak_ptr<GameObject>;

template <typename T, typename Read, typename Write>
std::shared_ptr<ValueTweener<T>> Make(TweenManager& tweens, GameObject& object, T end, float duration,
                                      Read read, Write write) {
    const Weak weak = object.weak_from_this();
    auto tween = tweens.To<T>(
        [weak, read, end]() -> T {
            const auto owner = weak.lock();
            return owner ? read(owner->transform()) : end;
        },
        [weak, write](const T& value) {
            if (const auto owner = weak.lock()) write(owner->transform(), value);
        },
        end, duration);
    tween->SetTarget(&object.transform(), weak);
    return tween;
}

}  // namespace

std::shared_ptr<ValueTweener<Vector3>> TweenPosition(TweenManager& tweens, GameObject& object, Vector3 end,
                                                     float duration) {
    return Make<Vector3>(
        tweens, object, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

std::shared_ptr<ValueTweener<Vector3>> TweenLocalPosition(TweenManager& tweens, GameObject& object,
                                                          Vector3 end, float duration) {
    return Make<Vector3>(
        tweens, object, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

std::shared_ptr<ValueTweener<Vector3>> TweenScale(TweenManager& tweens, GameObject& object, Vector3 end,
                                                  float duration) {
    return Make<Vector3>(
        tweens, object, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

std::shared_ptr<ValueTweener<Quaternion>> TweenRotation(TweenManager& tweens, GameObject& object,
                                                        Quaternion end, float duration) {
    return Make<Quaternion>(
        tweens, object, end, duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); });
}

std::shared_ptr<ValueTweener<Quaternion>> TweenLocalRotation(TweenManager& tweens, GameObject& object,
                                                             Quaternion end, float duration) {
    return Make<Quaternion>(
        tweens, object, end, duration, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); });
}

std::shared_ptr<PathTweener> TweenPath(TweenManager& tweens, GameObject& object,
                                       std::vector<Vector3> waypoints, float duration) {
    const Weak weak = object.weak_from_this();
    const Vector3 fallback = waypoints.empty() ? Vector3{} : waypoints.front();
    auto tween = tweens.ToPath(
        [weak, fallback] {
            const auto owner = weak.lock();
            return owner ? owner->transform().position() : fallback;
        },
        [weak](const Vector3& point) {
            if (const auto owner = weak.lock()) owner->transform().SetPosition(point);
        },
        std::move(waypoints), duration);
    tween->SetTarget(&object.transform(), weak);
    return tween;
}

}  // namespace platform::tween
