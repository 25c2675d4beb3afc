/*
 * Writes grid positions straight into the children's rectangles, worked out anew at each call with
 * nothing kept in between.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void LayoutGroup::Arrange() {
    const auto owner = gameObject();
    if (!owner) return;
    int index = 0;
    for (const auto& child : owner->children()) {
        if (!child || !child->activeSelf()) continue;
        const auto rect = child->GetComponent<RectTransform>().Get();
        if (!rect) continue;
        int column = index;
        int row = 0;
        // A positive column count overrides `horizontal`: with 3 columns, index 4 lands in column
        // 1 of row 1.
        if (columns > 0) {
            column = index % columns;
            row = index / columns;
        } else if (!horizontal) {
            column = 0;
            row = index;
        }
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {paddingLeft + column * (cellSize.x + spacing.x),
                                  -row * (cellSize.y + spacing.y)};
        // Counts placed children only, so a skipped one leaves no gap.
        ++index;
    }
}

}  // namespace platform::ui
