#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::ui {

// Lays out the active children of its object in reading order: from the upper-left corner of its
// rectangle, `columns` cells per row (0: one row when horizontal, one column when vertical), each cell
// `cellSize` apart plus `spacing`. Each child is anchored and pivoted at its own upper-left corner and
// sized to the cell; the first column starts `paddingLeft` in from the left edge. Runs every frame after the
// updates, and on demand.
class LayoutGroup : public Cloneable<LayoutGroup> {
  public:
    bool horizontal = false;
    int columns = 0;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingLeft = 0;

    void Arrange();

    static constexpr std::string_view kTypeName = "LayoutGroup";
    template <class V>
    void Describe(V& v) {
        v("horizontal", horizontal);
        v("columns", columns);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("paddingLeft", paddingLeft);
    }

  protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace platform::ui
