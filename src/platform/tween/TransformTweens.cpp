/*
 * Builds tweens that read and write an object's Transform through a handle instead of a direct
 * reference. The single-value tweens share Make, which wraps a read and a write function and
 * registers the result with the manager; TweenPath does the same by hand around ToPath. In the
 * single-value tweens the getter runs once at the start and the setter on each render. Each tween
 * is tied to its object's lifetime, so the manager can kill it once the object is gone.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform::tween {
namespace {

using Handle = Ref<GameObject>;

template <typename T, typename Read, typename Write>
std::shared_ptr<ValueTweener<T>> Make(TweenManager& tweens, GameObject& object, T end, float duration,
                                      Read read, Write write) {
    // shared_from_this needs the object to be owned by a shared_ptr already.
    const Handle handle(object.shared_from_this());
    auto tween = tweens.To<T>(
        [handle, read, end]() -> T {
            const auto owner = handle.Get();
            // With the object gone the tween would start at its own end value, leaving nothing to
            // animate.
            return owner ? read(owner->transform()) : end;
        },
        [handle, write](const T& value) {
            if (const auto owner = handle.Get()) write(owner->transform(), value);
        },
        end, duration);
    // The transform's address serves as the key for Kill and TweensOf; the weak pointer lets the
    // manager notice the object's loss before the next advance.
    tween->SetTarget(&object.transform(), handle.weak());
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
    // Read and write stay in the same space: a local start value written back as a world position
    // would make a parented object jump.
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
    const Handle handle(object.shared_from_this());
    // Copied before the waypoints are moved into ToPath below; an empty list gives a default
    // Vector3.
    const Vector3 fallback = waypoints.empty() ? Vector3{} : waypoints.front();
    auto tween = tweens.ToPath(
        [handle, fallback] {
            const auto owner = handle.Get();
            return owner ? owner->transform().position() : fallback;
        },
        [handle](const Vector3& point) {
            if (const auto owner = handle.Get()) owner->transform().SetPosition(point);
        },
        std::move(waypoints), duration);
    tween->SetTarget(&object.transform(), handle.weak());
    return tween;
}

}  // namespace platform::tween
