#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/values/Rect.h"
#include "platform/values/Vector.h"

namespace platform::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Where an element's own coordinates (relative to its pivot, in its own units) fall in canvas units
// (reference units of the root canvas, from its lower-left corner): canvas = origin + local * scale.
struct RectSpace {
    Vector2 origin;
    Vector2 scale{1, 1};
    // Screen pixels per canvas unit (the root canvas's scale factor).
    float pixelsPerUnit = 1;

    Vector2 ToCanvas(Vector2 local) const {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    }
    Vector2 FromCanvas(Vector2 canvas) const {
        return {scale.x != 0 ? (canvas.x - origin.x) / scale.x : 0,
                scale.y != 0 ? (canvas.y - origin.y) / scale.y : 0};
    }
    Vector2 ToScreen(Vector2 local) const { return ToCanvas(local) * pixelsPerUnit; }
    Vector2 FromScreen(Vector2 screen) const {
        return FromCanvas(pixelsPerUnit != 0 ? screen / pixelsPerUnit : Vector2{});
    }
};

// The rectangle of an interface element, laid out in its parent element's rectangle:
// - the anchors (fractions of the parent's rectangle) give an anchor box; size = anchor box size + sizeDelta;
// - the pivot (fraction of the element's own rectangle) sits at anchoredPosition from the point of the
//   anchor box that the pivot names;
// - the object's transform scale (x, y) scales the element and its children about the pivot.
// The root canvas's rectangle is driven: the whole screen in canvas units, whatever its own values.
// The transform's position and rotation play no part in the interface layout.
class RectTransform : public Cloneable<RectTransform> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The rectangle relative to the pivot, in the element's own units.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The size of the parent's rectangle (the screen in canvas units for a root canvas's children).
    Vector2 parentSize() const;
    // Sets sizeDelta so that the rectangle has `size` along `axis` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // False when the element stands under no root canvas of a live scene (it is then nowhere on screen).
    bool IsOnCanvas() const;
    RectSpace space() const;
    // The rectangle on the screen, in pixels from the lower-left corner (empty when not on a canvas).
    Rect worldRect() const;
    // The same, with the element's space (one layout pass for both).
    Rect worldRect(RectSpace& space) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in this element's own coordinates (relative to its pivot).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    // Another element's rectangle in this element's own coordinates.
    Rect RectOf(const RectTransform& other) const;

    // The nearest element above this one.
    Ref<RectTransform> parentRect() const;

    // Where the element lies: its space, its size and its own pivot (the centre when driven by the root
    // canvas on its own object).
    struct Layout {
        RectSpace space;
        Vector2 size;
        Vector2 pivot{0.5f, 0.5f};
        bool onCanvas = false;
        bool driven = false;
    };
    Layout layout() const;
    // The layout within the nearest element above's (none: there is no element above), the same layout()
    // gives: a walk down the tree lays each element out once.
    Layout LayoutWithin(const Layout* above) const;
    // The rectangle on the screen of the element laid out so (empty when not on a canvas).
    static Rect ScreenRect(const Layout& layout);

    static constexpr std::string_view kTypeName = "RectTransform";
    template <class V>
    void Describe(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

  private:
    static Rect LocalRect(const Layout& layout);
    Layout DrivenLayout(const Canvas& canvas) const;
    // Laid out by its anchors, pivot and scale within the element above.
    Layout PlacedIn(const Layout* above) const;
    // The root canvas on this element's own object, when there is one.
    Ref<Canvas> DrivingCanvas() const;
};

}  // namespace platform::ui
