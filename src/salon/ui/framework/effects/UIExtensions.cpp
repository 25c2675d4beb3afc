/*
 * Turns the gap between an element and the middle of the view into a normalised scroll position.
 * Content and element are both measured in the view's own coordinates, which makes their sizes and
 * centres comparable whatever their parents. ScrollToCenter applies the position that
 * GetScrollToCenterPos works out.
 */
#include "salon/ui/framework/effects/UIExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace salon::ui::framework {

namespace {

using platform::Vector2;
using platform::Vector3;
using platform::ui::RectTransform;
using platform::ui::ScrollRect;

// The viewport, or the scroll view's own rectangle.
const RectTransform* ViewOf(const ScrollRect& scrollRect) {
    if (const auto* viewport = scrollRect.viewport.Get()) return viewport;
    return scrollRect.GetComponent<RectTransform>().Get();
}

float Along(const Vector3& value, int axis) { return axis == 0 ? value.x : axis == 1 ? value.y : value.z; }

}  // namespace

UIExtensions::Box UIExtensions::TransformBoundsTo(const RectTransform* source, const RectTransform& target) {
    if (!source) return {};
    const platform::ui::RectSpace from = source->space();
    const platform::ui::RectSpace to = target.space();
    const platform::Rect local = source->rect();
    const std::array<Vector2, 4> corners{
        Vector2{local.xMin(), local.yMin()}, Vector2{local.xMin(), local.yMax()},
        Vector2{local.xMax(), local.yMax()}, Vector2{local.xMax(), local.yMin()}};
    // Starting from a real corner, not from zero, keeps the origin out of the box when the source
    // lies away from it. All four corners count, because a rotated source can have its extremes at
    // any of them.
    Vector2 min = to.FromCanvas(from.ToCanvas(corners[0]));
    Vector2 max = min;
    for (const auto& corner : corners) {
        const Vector2 point = to.FromCanvas(from.ToCanvas(corner));
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return {{(min.x + max.x) / 2, (min.y + max.y) / 2, 0}, {(max.x - min.x) / 2, (max.y - min.y) / 2, 0}};
}

float UIExtensions::NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance) {
    // Axis 2 is accepted but gives 0, since both sizes have no depth.
    if (axis < 0 || axis > 2) {
        platform::Log::Error("Invalid Vector3 index!");
        return 0;
    }
    const RectTransform* view = ViewOf(scrollRect);
    if (!view) return 0;
    const platform::Rect viewRect = view->rect();
    const Vector3 viewSize{viewRect.width, viewRect.height, 0};
    const auto* content = scrollRect.content.Get();
    // Extents are half sizes, hence the doubling.
    const Vector3 contentSize = content ? TransformBoundsTo(content, *view).extents * 2.0f : Vector3{};
    const float scrollable = Along(contentSize, axis) - Along(viewSize, axis);
    // A content that fits in the view cannot scroll: no distance moves it.
    if (std::fabs(scrollable) < 1e-4f) return 0;
    // A content of 1000 in a view of 400 can scroll 600, so a distance of 150 gives 0.25.
    return distance / scrollable;
}

float UIExtensions::GetScrollToCenterPos(const ScrollRect& scrollRect, const RectTransform& target) {
    const RectTransform* view = ViewOf(scrollRect);
    // Without a view the current position is returned, so ScrollToCenter stays where it is.
    if (!view) return scrollRect.verticalNormalizedPosition();
    const platform::Rect viewRect = view->rect();
    const float viewCenterY = viewRect.y + viewRect.height / 2;
    // Positive when the target's centre has a smaller y than the view's. An offset of 150 over 600
    // scrollable lowers a position of 0.5 to 0.25.
    const float offset = viewCenterY - TransformBoundsTo(&target, *view).center.y;
    const float position =
        scrollRect.verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset);
    // A target near either end cannot reach the middle; the scroll then stops at that end.
    return std::clamp(position, 0.0f, 1.0f);
}

void UIExtensions::ScrollToCenter(ScrollRect& scrollRect, const RectTransform& target) {
    scrollRect.SetNormalizedPosition(GetScrollToCenterPos(scrollRect, target), 1);
}

}  // namespace salon::ui::framework
