/*
 * Moves the content inside the view in answer to drags, the wheel and passing time. The input
 * handlers write the content's anchored position at once; LateUpdate then compares it with the
 * previous one, learns the glide velocity from a running drag, and otherwise glides or springs
 * back. Both sides measure with ComputeBounds and correct with CalculateOffset. OnDrag depends on
 * the starting points recorded by OnBeginDrag and does nothing before it. Listeners are called
 * from LateUpdate alone, so several moves between two updates give one report.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/values/SmoothDamp.h"

namespace platform::ui {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

Ref<RectTransform> ScrollRect::ViewRect() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    const auto view = ViewRect().Get();
    const auto moved = content.Get();
    if (!view || !moved) return false;
    bounds.view = view->rect();
    Rect box = view->RectOf(*moved);
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is widened to it, so that it has a resting place instead
        // of two edges it can't both cover. Content 60 wide in a view of 100 has an excess of 40:
        // pivot 0 adds it all on the right, pivot 1 moves the box 40 to the left.
        const float excess = Size(bounds.view, axis) - Size(box, axis);
        if (excess <= 0) continue;
        const float pivot = axis == 0 ? moved->pivot.x : moved->pivot.y;
        if (axis == 0) {
            box.x -= excess * pivot;
            box.width = bounds.view.width;
        } else {
            box.y -= excess * pivot;
            box.height = bounds.view.height;
        }
    }
    bounds.content = box;
    return true;
}

Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float low = Min(bounds.content, axis) + At(delta, axis);
        const float high = Max(bounds.content, axis) + At(delta, axis);
        // The tolerance keeps rounding errors from counting as a gap. With a view from 0 to 100
        // and content from 10 to 150, the low edge leaves a gap of 10 and the offset is -10.
        if (low > Min(bounds.view, axis) + 0.001f) {
            At(offset, axis) = Min(bounds.view, axis) - low;
        } else if (high < Max(bounds.view, axis) - 0.001f) {
            At(offset, axis) = Max(bounds.view, axis) - high;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result grows ever more slowly towards viewSize, so the content resists more the further
    // it is pulled: in a view of 100, an overshoot of 100 shows as about 35 and one of 200 as
    // about 52.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const auto moved = content.Get();
    if (!moved) return;
    // A locked axis keeps its present position here, whatever the caller worked out for it.
    // SetNormalizedPosition writes directly and so can move a locked axis too.
    if (!horizontal) position.x = moved->anchoredPosition.x;
    if (!vertical) position.y = moved->anchoredPosition.y;
    moved->anchoredPosition = position;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds bounds;
    Vector2 result;
    if (!ComputeBounds(bounds)) return result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
        const float before = Min(bounds.view, axis) - Min(bounds.content, axis);
        // Content 300 long in a view of 100 hides 200; with 50 of it before the view's lower edge
        // the answer is 0.25. Content pulled past an edge gives values below 0 or above 1. The
        // separate case for nothing hidden avoids dividing by zero.
        At(result, axis) = hidden <= 0.001f ? (before > 0.001f ? 1.0f : 0.0f) : before / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Bounds bounds;
    const auto moved = content.Get();
    if (axis < 0 || axis > 1 || !moved || !ComputeBounds(bounds)) return;
    const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
    // The reverse of normalizedPosition: 0.25 of 200 hidden units puts the content's lower edge 50
    // before the view's. The value isn't clamped, and has no effect on the size of the step when
    // nothing is hidden.
    const float contentMin = Min(bounds.view, axis) - value * hidden;
    Vector2 position = moved->anchoredPosition;
    At(position, axis) += contentMin - Min(bounds.content, axis);
    moved->anchoredPosition = position;
    velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const auto view = ViewRect().Get();
    const auto moved = content.Get();
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !view || !moved) return;
    // OnDrag works from these fixed starting points rather than adding up steps, so the edge
    // corrections don't pile up and the content returns with the pointer.
    pointerStartLocalCursor_ = view->ScreenToLocal(eventData.position);
    contentStartPosition_ = moved->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const auto view = ViewRect().Get();
    const auto moved = content.Get();
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !view || !moved)
        return;
    Bounds bounds;
    if (!ComputeBounds(bounds)) return;
    const Vector2 pointerDelta = view->ScreenToLocal(eventData.position) - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The bounds were measured where the content is now, so the delta must be taken from its
    // current position, not from the start of the drag.
    const Vector2 offset = CalculateOffset(bounds, position - moved->anchoredPosition);
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back at the edge; this lets part of the overshoot
        // through again. Pulled 100 too far right in a view of 100, the offset is -100 and the
        // content ends about 35 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, bounds.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, bounds.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    const auto moved = content.Get();
    Bounds bounds;
    if (!isActiveAndEnabled() || !moved || !ComputeBounds(bounds)) return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel's up is the content's down.
    delta.y *= -1;
    // A view that scrolls one way takes the stronger of the two wheel directions, so a sideways
    // wheel also moves a vertical list: (5, -2) becomes (0, 5).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = moved->anchoredPosition + delta * scrollSensitivity;
    // An elastic view may pass its edge here; LateUpdate brings it back.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(bounds, position - moved->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    const auto moved = content.Get();
    const World* world = GetWorld();
    Bounds bounds;
    if (!moved || !world || !ComputeBounds(bounds)) return;
    const float dt = world->clock().unscaledDeltaTime();
    // The first update has no earlier position and compares the content with itself, which gives
    // no false jump in velocity or report.
    const Vector2 before = hasPrevPosition_ ? prevPosition_ : moved->anchoredPosition;
    const Vector2 offset = CalculateOffset(bounds, {});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vector2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float current = At(moved->anchoredPosition, axis);
                // Springs towards the edge, even with inertia off. The speed is a reference into
                // velocity, so it carries over to the next frame.
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: two steps of
                // half a second keep the same 0.135 as one full second. Decay alone would never
                // reach zero, hence the cut-off below 1.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position = position + CalculateOffset(bounds, position - moved->anchoredPosition);
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 newVelocity = (moved->anchoredPosition - before) / dt;
        // Blends towards the measured speed to even out jerky input: with dt 0.02 the weight is
        // 0.2, so a jump from 0 to 500 gives 100. Holding the pointer still lets the velocity fade
        // before release.
        velocity = velocity + (newVelocity - velocity) * std::min(1.0f, dt * 10);
    }
    const bool movedThisFrame = moved->anchoredPosition != before;
    // Stored before the listeners run, so a move made by a listener is noticed in the next update.
    prevPosition_ = moved->anchoredPosition;
    hasPrevPosition_ = true;
    if (movedThisFrame) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace platform::ui
