/*
 * Checks the positions and sizes a horizontal LayoutGroup writes to its children's RectTransforms,
 * on a bare engine with no canvas.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// A row of cells starts its left padding in from the edge; inactive children take no cell.
TEST(LayoutGroupTest, ARowStartsAfterItsLeftPaddingAndSkipsInactiveChildren) {
    Engine engine;
    auto row = engine.world().CreateGameObject("Row");
    row->AddComponent<RectTransform>();
    auto layout = row->AddComponent<LayoutGroup>();
    layout->horizontal = true;
    layout->cellSize = {100, 50};
    layout->spacing = {10, 0};
    layout->paddingLeft = 20;
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(engine.world().CreateGameObject("Cell", row)->AddComponent<RectTransform>());
    cells[1]->gameObject()->SetActive(false);

    // No frame is stepped, so the values below come from this direct call.
    layout->Arrange();
    EXPECT_EQ(cells[0]->anchoredPosition, (Vector2{20, 0}));
    // 20 padding + 100 cell + 10 spacing = 130: the third child takes the second slot. Counting
    // the inactive one would give 240.
    EXPECT_EQ(cells[2]->anchoredPosition, (Vector2{130, 0}));
    EXPECT_EQ(cells[2]->sizeDelta, (Vector2{100, 50}));
}

}  // namespace
}  // namespace platform::ui
