/*
 * Builds the tween sequences for showing, hiding, moving and resizing one interface element. Each
 * public method starts from Begin, directly or through Slide or Resize, and gives up with an empty
 * sequence when Begin leaves the tween manager null. Start values and activation are applied in
 * callbacks, so they take effect when the sequence plays and not when it is built. Those callbacks
 * hold handles and go through small setters that skip a target which no longer resolves.
 */
#include "core/ui/UIAnimations.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace core::ui {
namespace {

using platform::Ref;
using platform::Vector2;
using platform::Vector3;
using platform::tween::Ease;
using platform::tween::SequencePtr;
using platform::ui::CanvasGroup;
using platform::ui::LayoutElement;
using platform::ui::RectTransform;

// What an animation works on, captured for its callbacks as handles.
struct Element {
    Ref<CanvasGroup> group;
    Ref<platform::GameObject> object;
    // Stays null until Begin has passed all its checks, which is how callers tell a usable element
    // from a failed one.
    platform::tween::TweenManager* tweens = nullptr;
};

// Returns a real but empty sequence, never null, so callers can append or join the result without
// checking it. The operation name in the log tells which animation was asked for.
SequencePtr Empty(const char* operation, const std::string& problem) {
    platform::Log::Error(std::string("#UI# UIAnimations.") + operation + ": " + problem +
                         "; nothing animates");
    return std::make_shared<platform::tween::Sequence>();
}

// The element and a new sequence, or an empty sequence (with an error) when there is nothing to animate.
SequencePtr Begin(const UIAnimations::Group& group, const char* operation, Element& element) {
    if (!group) return Empty(operation, "no canvas group");
    element.group = group;
    element.object = group->gameObject();
    const auto* world = group->GetWorld();
    // Checked before a sequence is created, since both the sequence and its tweens come from the
    // world's manager.
    if (!element.object || !world || !world->tweens())
        return Empty(operation, "the canvas group is not in a scene");
    element.tweens = world->tweens();
    return element.tweens->CreateSequence();
}

// The handle is resolved when the callback runs, so an object destroyed in the middle of an
// animation is simply skipped.
void SetActive(const Ref<platform::GameObject>& object, bool active) {
    if (const auto target = object.Get()) target->SetActive(active);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (const auto target = group.Get()) target->alpha = alpha;
}

void SetScale(const Ref<platform::GameObject>& object, Vector3 scale) {
    if (const auto target = object.Get()) target->transform().SetLocalScale(scale);
}

// The two switches move together, so an element hidden by alpha alone neither reacts to the
// pointer nor catches it for what lies behind.
void SetSwitches(const Ref<CanvasGroup>& group, bool on) {
    if (const auto target = group.Get()) {
        target->interactable = on;
        target->blocksRaycasts = on;
    }
}

// Dereferences the manager and the group, so it may only be called once Begin has succeeded.
platform::tween::TweenPtr Alpha(const Element& element, float end, float duration) {
    return platform::ui::TweenAlpha(*element.tweens, *element.group, end, duration);
}

platform::tween::TweenPtr Scale(const Element& element, float end, Ease ease, float bounciness,
                                float duration) {
    // The same end value goes to all three axes, which keeps the element's proportions when it
    // starts from a uniform scale.
    auto tween = platform::tween::TweenScale(*element.tweens, *element.object, {end, end, end}, duration);
    tween->SetEase(ease, bounciness);
    return tween;
}

// Shared body of the four slides. `appear` picks the direction of the fade and whether the object
// is activated or deactivated, `vertical` picks the axis, and `offsets` decides whether start and
// final are positions or distances from the present one.
SequencePtr Slide(const UIAnimations::Group& canvasGroup, const char* operation, bool appear, bool vertical,
                  float start, float final, bool offsets, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, operation, element);
    if (!element.tweens) return sequence;
    const auto rect = element.object->GetComponent<RectTransform>();
    if (!rect) return Empty(operation, "no rect transform on " + element.object->name());
    // Read while building, so a move made between building and playing is not taken into account.
    const Vector2 at = rect->anchoredPosition;
    // The other axis keeps its value; offsets start from where the element stands now.
    auto place = [&](float value) {
        // For an element at y 50 with start 0 and final 100, offsets give a move from 50 to 150,
        // while absolute values give 0 to 100; x stays as it was in both cases.
        const float base = offsets ? (vertical ? at.y : at.x) : 0;
        return vertical ? Vector2{at.x, base + value} : Vector2{base + value, at.y};
    };
    const Vector2 from = place(start);
    const Vector2 to = place(final);
    // Activation, alpha and position are set in one step right before the tweens, so an appearing
    // element does not show first at its old place or opacity.
    sequence->AppendCallback([object = element.object, group = element.group, rectRef = rect, appear, from] {
        if (appear) SetActive(object, true);
        SetAlpha(group, appear ? 0.0f : 1.0f);
        if (const auto target = rectRef.Get()) target->anchoredPosition = from;
    });
    sequence->Append(Alpha(element, appear ? 1.0f : 0.0f, duration));
    // Joined to the fade, so movement and fade end together after one `duration`.
    sequence->Join(platform::ui::TweenAnchoredPosition(*element.tweens, *rect, to, duration));
    // Runs after the tweens, because deactivating earlier would cut the fade short. An appearing
    // element gets no end callback and stays active.
    if (!appear) sequence->AppendCallback([object = element.object] { SetActive(object, false); });
    return sequence;
}

// None leaves alpha and the active state alone; In activates and fades up from 0; Out fades down
// from 1 and deactivates at the end.
enum class Fade { None, In, Out };

// Shared body of the six resizes. `layout` chooses which component carries the size, and past the
// check below exactly one of the two handles is set, which the later choices rely on.
SequencePtr Resize(const UIAnimations::Group& canvasGroup, const char* operation, bool horizontal,
                   bool layout, Fade fade, float start, float final, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, operation, element);
    if (!element.tweens) return sequence;
    const auto rect = layout ? Ref<RectTransform>() : element.object->GetComponent<RectTransform>();
    const auto layoutElement = layout ? element.object->GetComponent<LayoutElement>() : Ref<LayoutElement>();
    if (!rect && !layoutElement) {
        return Empty(operation, std::string("no ") + (layout ? "layout element" : "rect transform") + " on " +
                                    element.object->name());
    }
    // Supplies the axis that does not change: at 80 by 30, a horizontal resize from 80 to 120 runs
    // from {80, 30} to {120, 30}.
    const Vector2 size = rect ? rect->sizeDelta : layoutElement->preferredSize();
    auto sized = [&](float value) { return horizontal ? Vector2{value, size.y} : Vector2{size.x, value}; };
    const Vector2 from = sized(start);
    const Vector2 to = sized(final);
    sequence->AppendCallback([object = element.object, group = element.group, rectRef = rect,
                              layoutRef = layoutElement, fade, from] {
        if (fade == Fade::In) SetActive(object, true);
        if (fade != Fade::None) SetAlpha(group, fade == Fade::In ? 0.0f : 1.0f);
        // One of these two handles is empty, so only the component being animated gets the start
        // size.
        if (const auto target = rectRef.Get()) target->sizeDelta = from;
        if (const auto target = layoutRef.Get()) target->SetPreferredSize(from);
    });
    if (fade != Fade::None) sequence->Append(Alpha(element, fade == Fade::In ? 1.0f : 0.0f, duration));
    auto resize = rect ? platform::ui::TweenSizeDelta(*element.tweens, *rect, to, duration)
                       : platform::ui::TweenPreferredSize(*element.tweens, *layoutElement, to, duration);
    // With a fade the resize runs beside it. Without one there is no tween to join, so it is
    // appended and follows the start callback.
    if (fade != Fade::None)
        sequence->Join(resize);
    else
        sequence->Append(resize);
    if (fade == Fade::Out) sequence->AppendCallback([object = element.object] { SetActive(object, false); });
    return sequence;
}

}  // namespace

SequencePtr UIAnimations::FadeIn(const Group& canvasGroup, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "FadeIn", element);
    if (!element.tweens) return sequence;
    // Comes before the tween, since an inactive object would not be drawn while its alpha rises.
    sequence->AppendCallback([object = element.object] { SetActive(object, true); });
    sequence->Append(Alpha(element, 1, duration));
    return sequence;
}

SequencePtr UIAnimations::FadeOut(const Group& canvasGroup, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "FadeOut", element);
    if (!element.tweens) return sequence;
    sequence->Append(Alpha(element, 0, duration));
    // Waits for the alpha tween to end; placed earlier, the object would vanish at once instead of
    // fading.
    sequence->AppendCallback([object = element.object] { SetActive(object, false); });
    return sequence;
}

SequencePtr UIAnimations::BouncyScaleIn(const Group& canvasGroup, float bounciness, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "BouncyScaleIn", element);
    if (!element.tweens) return sequence;
    // Activation and zero scale share one callback, so the object is not drawn at full size before
    // it grows.
    sequence->AppendCallback([object = element.object] {
        SetActive(object, true);
        SetScale(object, Vector3::Zero());
    });
    // The out-back curve passes the target and settles back: with a bounciness of 1.7 the scale
    // peaks near 1.1 before resting at 1.
    sequence->Append(Scale(element, 1, Ease::OutBack, bounciness, duration));
    return sequence;
}

SequencePtr UIAnimations::BouncyScaleOut(const Group& canvasGroup, float bounciness, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "BouncyScaleOut", element);
    if (!element.tweens) return sequence;
    // Resets the scale first, so the exit starts from full size even if an entrance was cut off
    // halfway.
    sequence->AppendCallback([object = element.object] { SetScale(object, Vector3::One()); });
    // The in-back curve swells slightly above 1 before it shrinks to 0.
    sequence->Append(Scale(element, 0, Ease::InBack, bounciness, duration));
    // The object ends inactive and still at scale 0. BouncyScaleIn brings the scale back, whereas
    // FadeIn does not touch it.
    sequence->AppendCallback([object = element.object] { SetActive(object, false); });
    return sequence;
}

SequencePtr UIAnimations::BouncyScaleInAlpha(const Group& canvasGroup, float bounciness, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "BouncyScaleInAlpha", element);
    if (!element.tweens) return sequence;
    // Pairs with BouncyScaleOutAlpha, which hides by alpha and switches: both are restored here at
    // the start, so the element accepts input while it is still growing.
    sequence->AppendCallback([object = element.object, group = element.group] {
        SetAlpha(group, 1);
        SetSwitches(group, true);
        SetScale(object, Vector3::Zero());
    });
    sequence->Append(Scale(element, 1, Ease::OutBack, bounciness, duration));
    return sequence;
}

SequencePtr UIAnimations::BouncyScaleOutAlpha(const Group& canvasGroup, float bounciness, float duration) {
    Element element;
    auto sequence = Begin(canvasGroup, "BouncyScaleOutAlpha", element);
    if (!element.tweens) return sequence;
    sequence->AppendCallback([object = element.object] { SetScale(object, Vector3::One()); });
    sequence->Append(Scale(element, 0, Ease::InBack, bounciness, duration));
    // Alpha is already 0 when the scale returns to 1, so the restored size is not seen, and the
    // element is left at normal scale for whatever shows it next.
    sequence->AppendCallback([object = element.object, group = element.group] {
        SetAlpha(group, 0);
        SetSwitches(group, false);
        SetScale(object, Vector3::One());
    });
    return sequence;
}

SequencePtr UIAnimations::AppearVertical(const Group& canvasGroup, float startY, float finalY,
                                         float duration) {
    // The flags read appear, vertical and, after the two values, offsets: here both heights are
    // anchored positions, not distances.
    return Slide(canvasGroup, "AppearVertical", true, true, startY, finalY, false, duration);
}

SequencePtr UIAnimations::AppearHorizontal(const Group& canvasGroup, float startX, float finalX,
                                           float duration) {
    return Slide(canvasGroup, "AppearHorizontal", true, false, startX, finalX, false, duration);
}

SequencePtr UIAnimations::DisappearVertical(const Group& canvasGroup, float startY, float finalY,
                                            float duration) {
    // The one slide that passes true for offsets, so a start of 0 means the element leaves from
    // where it stands.
    return Slide(canvasGroup, "DisappearVertical", false, true, startY, finalY, true, duration);
}

SequencePtr UIAnimations::DisappearHorizontal(const Group& canvasGroup, float startX, float finalX,
                                              float duration) {
    // Takes absolute positions, unlike the vertical exit: an element at x 50 given a start of 0
    // jumps to 0 before it moves.
    return Slide(canvasGroup, "DisappearHorizontal", false, false, startX, finalX, false, duration);
}

SequencePtr UIAnimations::ResizeHorizontal(const Group& canvasGroup, float startWidth, float finalWidth,
                                           float duration) {
    // The flags are horizontal, then layout; with no fade, neither alpha nor the active state
    // changes.
    return Resize(canvasGroup, "ResizeHorizontal", true, false, Fade::None, startWidth, finalWidth, duration);
}

SequencePtr UIAnimations::ResizeVertical(const Group& canvasGroup, float startHeight, float finalHeight,
                                         float duration) {
    return Resize(canvasGroup, "ResizeVertical", false, false, Fade::None, startHeight, finalHeight,
                  duration);
}

SequencePtr UIAnimations::ResizeHorizontalLayout(const Group& canvasGroup, float startWidth, float finalWidth,
                                                 float duration) {
    // Needs a layout element: an object that has only a rect transform gets the empty sequence and
    // an error.
    return Resize(canvasGroup, "ResizeHorizontalLayout", true, true, Fade::None, startWidth, finalWidth,
                  duration);
}

SequencePtr UIAnimations::ResizeVerticalLayout(const Group& canvasGroup, float startHeight, float finalHeight,
                                               float duration) {
    return Resize(canvasGroup, "ResizeVerticalLayout", false, true, Fade::None, startHeight, finalHeight,
                  duration);
}

SequencePtr UIAnimations::AppearResizingHorizontal(const Group& canvasGroup, float startWidth,
                                                   float finalWidth, float duration) {
    // Works on the rect transform's width, not on a layout element, and fades in over the same
    // time as it grows.
    return Resize(canvasGroup, "AppearResizingHorizontal", true, false, Fade::In, startWidth, finalWidth,
                  duration);
}

SequencePtr UIAnimations::DisappearResizingHorizontal(const Group& canvasGroup, float startWidth,
                                                      float finalWidth, float duration) {
    // Same path with the fade reversed; the object keeps its final width when it is deactivated.
    return Resize(canvasGroup, "DisappearResizingHorizontal", true, false, Fade::Out, startWidth, finalWidth,
                  duration);
}

}  // namespace core::ui
