#pragma once

// Reading a drawn screen back: colours near one another, the screen rectangle of a UI part, and how
// much of a rectangle is drawn in one colour.

#include <cstdlib>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/OffscreenTarget.h"

namespace screenpixels {

using platform::Color32;
using platform::Rect;
using platform::window::OffscreenTarget;

// The game's own colours, as the drawing tests look for them: its ink, the menus' cream panels, the
// detail text and plain white.
constexpr Color32 kInk{64, 41, 56, 255};
constexpr Color32 kPanel{255, 247, 242, 255};
constexpr Color32 kInfo{84, 51, 77, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

inline bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline Rect RectOf(const platform::Ref<platform::GameObject>& object) {
    const auto rect = object ? object->GetComponent<platform::ui::RectTransform>()
                             : platform::Ref<platform::ui::RectTransform>();
    return rect ? rect->worldRect() : Rect();
}

// The rectangle of the object a component sits on.
template <class T>
Rect RectOf(const platform::Ref<T>& part) {
    return RectOf(part ? part->gameObject() : platform::Ref<platform::GameObject>());
}

// The pixels inside the rectangle, less a one-pixel rim, within `tolerance` of the colour.
inline int CountNear(const OffscreenTarget& target, const Rect& area, Color32 colour, int tolerance) {
    int count = 0;
    for (float y = area.yMin() + 1; y < area.yMax() - 1; y += 1)
        for (float x = area.xMin() + 1; x < area.xMax() - 1; x += 1)
            count += Near(target.Pixel({x, y}), colour, tolerance) ? 1 : 0;
    return count;
}

// The share of those pixels.
inline float Share(const OffscreenTarget& target, const Rect& area, Color32 colour, int tolerance) {
    const float pixels = (area.width - 2) * (area.height - 2);
    return pixels > 0 ? static_cast<float>(CountNear(target, area, colour, tolerance)) / pixels : 0;
}

// The inner rectangle lies within the outer one, widened by `slack` on each side.
inline bool Inside(const Rect& inner, const Rect& outer, float slack = 0) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

}  // namespace screenpixels
