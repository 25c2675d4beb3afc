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

RectTransform::Layout RectTransform::ComputeLayout() const {
    Layout layout;
    if (const auto canvas = DrivingCanvas()) {
        layout.driven = true;
        const World* world = GetWorld();
        if (!world || !world->screen()) return layout;
        const Screen& screen = *world->screen();
        const float factor = canvas->scaleFactorOnScreen();
        layout.size = Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / factor;
        layout.space.origin = layout.size * 0.5f;
        layout.space.pixelsPerUnit = factor;
        layout.onCanvas = true;
        return layout;
    }
    const auto parent = parentRect();
    if (!parent) {
        layout.size = sizeDelta;
        return layout;
    }
    const Layout above = parent->ComputeLayout();
    const auto abovePivot = above.driven ? Vector2{0.5f, 0.5f} : parent->pivot;
    const Vector2 parentMin = Multiply(above.size, abovePivot) * -1.0f;
    const Vector2 anchorBoxMin = parentMin + Multiply(above.size, anchorMin);
    const Vector2 anchorBoxMax = parentMin + Multiply(above.size, anchorMax);
    layout.size = (anchorBoxMax - anchorBoxMin) + sizeDelta;
    const Vector2 pivotPoint = Lerp(anchorBoxMin, anchorBoxMax, pivot) + anchoredPosition;
    const auto owner = gameObject();
    const Vector3 scale = owner ? owner->transform().localScale() : Vector3::One();
    layout.space.origin = above.space.ToCanvas(pivotPoint);
    layout.space.scale = Multiply(above.space.scale, {scale.x, scale.y});
    layout.space.pixelsPerUnit = above.space.pixelsPerUnit;
    layout.onCanvas = above.onCanvas;
    return layout;
}

Rect RectTransform::rect() const { return LocalRect(ComputeLayout()); }

Rect RectTransform::LocalRect(const Layout& layout) const {
    const Vector2 ownPivot = layout.driven ? Vector2{0.5f, 0.5f} : pivot;
    return {-layout.size.x * ownPivot.x, -layout.size.y * ownPivot.y, layout.size.x, layout.size.y};
}

Vector2 RectTransform::parentSize() const {
    const auto parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    if (DrivingCanvas()) return;  // the root canvas's size follows the screen
    const Vector2 parent = parentSize();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = newSize - parent.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = newSize - parent.y * (anchorMax.y - anchorMin.y);
    }
}

bool RectTransform::IsOnCanvas() const { return ComputeLayout().onCanvas; }

RectSpace RectTransform::space() const { return ComputeLayout().space; }

Rect RectTransform::worldRect() const {
    RectSpace unused;
    return worldRect(unused);
}

Rect RectTransform::worldRect(RectSpace& space) const {
    const Layout layout = ComputeLayout();
    space = layout.space;
    if (!layout.onCanvas) return {};
    const Rect local = LocalRect(layout);
    return Rect::FromCorners(layout.space.ToScreen(local.min()), layout.space.ToScreen(local.max()));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return IsOnCanvas() && worldRect().Contains(screenPoint);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const { return space().FromScreen(screenPoint); }

Rect RectTransform::RectOf(const RectTransform& other) const {
    const RectSpace own = space();
    const RectSpace theirs = other.space();
    const Rect local = other.rect();
    return Rect::FromCorners(own.FromCanvas(theirs.ToCanvas(local.min())),
                             own.FromCanvas(theirs.ToCanvas(local.max())));
}

}  // namespace platform::ui
