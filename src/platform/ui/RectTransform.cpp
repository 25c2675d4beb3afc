/*
 * Turns an element's anchors, pivot and scale into a size and a space on the root canvas, and
 * those into pixels. layout() climbs from parent to parent until it meets a root canvas on an
 * element's own object or runs out of parents, then places each level in the result of the one
 * above. Nothing is kept between calls, so asking for the rect, the space and the screen position
 * separately repeats the climb each time; one Layout can answer them all.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {
namespace {

Vector2 Multiply(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

Ref<Canvas> RectTransform::DrivingCanvas() const {
    const auto owner = gameObject();
    if (!owner) return {};
    auto canvas = owner->GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : Ref<Canvas>();
}

Ref<RectTransform> RectTransform::parentRect() const {
    const auto owner = gameObject();
    const auto up = owner ? owner->parent() : Ref<GameObject>();
    return up ? up->GetComponentInParent<RectTransform>(true) : Ref<RectTransform>();
}

// Without a world or a screen the size stays zero and onCanvas stays false. On a 1920 x 1080
// screen with a factor of 2 the size is 960 x 540 and the origin (480, 270), which fits the
// default centre pivot.
RectTransform::Layout RectTransform::DrivenLayout(const Canvas& canvas) const {
    Layout layout;
    layout.driven = true;
    const World* world = GetWorld();
    if (!world || !world->screen()) return layout;
    const Screen& screen = *world->screen();
    const float factor = canvas.scaleFactorOnScreen();
    layout.size = Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / factor;
    layout.space.origin = layout.size * 0.5f;
    layout.space.pixelsPerUnit = factor;
    layout.onCanvas = true;
    return layout;
}

RectTransform::Layout RectTransform::layout() const {
    if (const auto canvas = DrivingCanvas()) return DrivenLayout(*canvas);
    const auto parent = parentRect();
    if (!parent) return PlacedIn(nullptr);
    const Layout above = parent->layout();
    return PlacedIn(&above);
}

// Has to choose as layout() does, root canvas first, or a walk down the tree and a single query
// would disagree.
RectTransform::Layout RectTransform::LayoutWithin(const Layout* above) const {
    if (const auto canvas = DrivingCanvas()) return DrivenLayout(*canvas);
    return PlacedIn(above);
}

RectTransform::Layout RectTransform::PlacedIn(const Layout* above) const {
    Layout layout;
    layout.pivot = pivot;
    // With nothing above there is no anchor box: sizeDelta alone is the size, and the space keeps
    // its defaults, off the canvas.
    if (!above) {
        layout.size = sizeDelta;
        return layout;
    }
    // The parent's lower-left corner, measured from the parent's pivot. For a parent 200 wide with
    // pivot 0.5 it is -100; anchors 0 and 1 then span -100 to 100, and a sizeDelta of -20 gives a
    // width of 180.
    const Vector2 parentMin = Multiply(above->size, above->pivot) * -1.0f;
    const Vector2 anchorBoxMin = parentMin + Multiply(above->size, anchorMin);
    const Vector2 anchorBoxMax = parentMin + Multiply(above->size, anchorMax);
    layout.size = (anchorBoxMax - anchorBoxMin) + sizeDelta;
    const Vector2 pivotPoint = Lerp(anchorBoxMin, anchorBoxMax, pivot) + anchoredPosition;
    const auto owner = gameObject();
    const Vector3 scale = owner ? owner->transform().localScale() : Vector3::One();
    // The origin goes through the parent's space, so the scales above already apply to it. The
    // element's own scale enters only the space's scale, which makes it grow about its pivot
    // without moving the pivot.
    layout.space.origin = above->space.ToCanvas(pivotPoint);
    layout.space.scale = Multiply(above->space.scale, {scale.x, scale.y});
    layout.space.pixelsPerUnit = above->space.pixelsPerUnit;
    layout.onCanvas = above->onCanvas;
    return layout;
}

Rect RectTransform::rect() const { return LocalRect(layout()); }

Rect RectTransform::LocalRect(const Layout& layout) {
    return {-layout.size.x * layout.pivot.x, -layout.size.y * layout.pivot.y, layout.size.x, layout.size.y};
}

Rect RectTransform::ScreenRect(const Layout& layout) {
    if (!layout.onCanvas) return {};
    const Rect local = LocalRect(layout);
    return Rect::FromCorners(layout.space.ToScreen(local.min()), layout.space.ToScreen(local.max()));
}

Vector2 RectTransform::parentSize() const {
    const auto parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    if (DrivingCanvas()) return;  // the root canvas's size follows the screen
    const Vector2 parent = parentSize();
    if (axis == Axis::Horizontal) {
        // Reverses the size step of PlacedIn: anchors 0.25 and 0.75 in a parent 200 wide give 100,
        // so a newSize of 130 stores 30. Without a parent the subtracted part is zero and
        // sizeDelta becomes the size itself.
        sizeDelta.x = newSize - parent.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = newSize - parent.y * (anchorMax.y - anchorMin.y);
    }
}

bool RectTransform::IsOnCanvas() const { return layout().onCanvas; }

RectSpace RectTransform::space() const { return layout().space; }

Rect RectTransform::worldRect() const {
    RectSpace unused;
    return worldRect(unused);
}

Rect RectTransform::worldRect(RectSpace& space) const {
    const Layout laidOut = layout();
    space = laidOut.space;
    return ScreenRect(laidOut);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return IsOnCanvas() && worldRect().Contains(screenPoint);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return space().FromScreen(screenPoint); }

Rect RectTransform::RectOf(const RectTransform& other) const {
    const RectSpace own = space();
    const RectSpace theirs = other.space();
    const Rect local = other.rect();
    // Canvas units are the common ground between the two spaces, so the result has meaning only
    // when both elements stand under the same root canvas.
    return Rect::FromCorners(own.FromCanvas(theirs.ToCanvas(local.min())),
                             own.FromCanvas(theirs.ToCanvas(local.max())));
}

}  // namespace platform::ui
