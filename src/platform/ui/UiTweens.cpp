/*
 * Builds tweens for single properties of interface components. Each public function only names a
 * property through a pair of small read and write lambdas; Make wraps them so that the tween
 * reaches the component through a handle and copes with its disappearance.
 */
#include "platform/ui/UiTweens.h"

#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// T is given by the caller and the other types are deduced. The component must already be owned by
// a shared_ptr, because shared_from_this() needs an owner; one built on the stack cannot be
// tweened.
template <typename T, typename C, typename Read, typename Write>
std::shared_ptr<tween::ValueTweener<T>> Make(tween::TweenManager& tweens, C& component, T end, float duration,
                                             Read read, Write write) {
    const Ref<C> handle(std::static_pointer_cast<C>(component.shared_from_this()));
    // Both callbacks look the component up on each call. Once it is gone, reading gives the end
    // value, so a fade to 0 reads 0 and has no distance left to cover, and writing does nothing.
    auto tween = tweens.To<T>(
        [handle, read, end]() -> T {
            const auto target = handle.Get();
            return target ? read(*target) : end;
        },
        [handle, write](const T& value) {
            if (const auto target = handle.Get()) write(*target, value);
        },
        end, duration);
    // The address identifies the target and the weak handle goes with it, so the tween is tied to
    // the component without owning it.
    tween->SetTarget(&component, handle.weak());
    return tween;
}

}  // namespace

std::shared_ptr<tween::ValueTweener<float>> TweenAlpha(tween::TweenManager& tweens, CanvasGroup& group,
                                                       float end, float duration) {
    return Make<float>(
        tweens, group, end, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& v) { g.alpha = v; });
}

std::shared_ptr<tween::ValueTweener<Vector2>> TweenAnchoredPosition(tween::TweenManager& tweens,
                                                                    RectTransform& rect, Vector2 end,
                                                                    float duration) {
    return Make<Vector2>(
        tweens, rect, end, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

std::shared_ptr<tween::ValueTweener<Vector2>> TweenSizeDelta(tween::TweenManager& tweens, RectTransform& rect,
                                                             Vector2 end, float duration) {
    return Make<Vector2>(
        tweens, rect, end, duration, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, const Vector2& v) { r.sizeDelta = v; });
}

// Goes through the element's accessor pair, since width and height are separate fields there and
// not one Vector2.
std::shared_ptr<tween::ValueTweener<Vector2>> TweenPreferredSize(tween::TweenManager& tweens,
                                                                 LayoutElement& element, Vector2 end,
                                                                 float duration) {
    return Make<Vector2>(
        tweens, element, end, duration, [](LayoutElement& e) { return e.preferredSize(); },
        [](LayoutElement& e, const Vector2& v) { e.SetPreferredSize(v); });
}

// Takes the Graphic base, so the same function serves Text, Image and other graphics.
std::shared_ptr<tween::ValueTweener<Color>> TweenColor(tween::TweenManager& tweens, Graphic& graphic,
                                                       Color end, float duration) {
    return Make<Color>(
        tweens, graphic, end, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, const Color& v) { g.color = v; });
}

}  // namespace platform::ui
