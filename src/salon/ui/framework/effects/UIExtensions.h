#pragma once

#include "platform/values/Vector.h"

namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace salon::ui::framework {

// Where a vertical scroll view must stand to bring one of its elements to the middle of its viewport.
class UIExtensions {
  public:
    // An axis-aligned box: its centre and half its size along each axis.
    struct Box {
        platform::Vector3 center;
        platform::Vector3 extents;
    };

    // The smallest box in `target`'s own coordinates holding `source`'s four corners; the empty box
    // without a source.
    static Box TransformBoundsTo(const platform::ui::RectTransform* source,
                                 const platform::ui::RectTransform& target);
    // `distance` as a fraction of the length the content can scroll along `axis` (0 x, 1 y, 2 z). The
    // view is the viewport, or the scroll view's own rectangle without one; an empty content measures 0.
    // Nothing can scroll when the content is no longer than the view: the fraction is then 0. Any other
    // axis is an error ("Invalid Vector3 index!") and gives 0.
    static float NormalizeScrollDistance(const platform::ui::ScrollRect& scrollRect, int axis,
                                         float distance);
    // Moves the scroll view at once so that `target` sits in the vertical middle of the view.
    static void ScrollToCenter(platform::ui::ScrollRect& scrollRect,
                               const platform::ui::RectTransform& target);
    // The vertical normalised position ScrollToCenter would set (clamped to 0 .. 1), without moving.
    static float GetScrollToCenterPos(const platform::ui::ScrollRect& scrollRect,
                                      const platform::ui::RectTransform& target);
    static float GetNormalizedPos(const platform::ui::ScrollRect& scrollRect,
                                  const platform::ui::RectTransform& target) {
        return GetScrollToCenterPos(scrollRect, target);
    }
};

}  // namespace salon::ui::framework
