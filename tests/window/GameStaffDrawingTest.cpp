// The staff menu opened from the HUD over the returning player's salon, drawn off-screen: its panel above the
// HUD, the info board of the first staff tile with its portrait and texts, a tile per employee with its icon,
// the chairs of the salon, an empty chair selected turning the board to its invitation, and nothing of it
// once closed. The frames are kept as "artefacts/game_staff*.png".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/staff/StaffMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::staff::StaffMenu;
using salon::ui::menus::staff::StaffTileWidget;

// The authored colours: the panel, the info board, a tile, the selected tile, the portraits' pale backdrop,
// and the plus of an empty chair.
using screenpixels::kPanel;
constexpr Color32 kBoard{84, 51, 77, 255};
constexpr Color32 kTile{245, 235, 230, 255};
constexpr Color32 kSelected{250, 204, 219, 255};
constexpr Color32 kPortraitBack{253, 236, 240, 255};
constexpr Color32 kPlus{204, 84, 115, 255};

using GameStaffDrawingTest = MenuPanelRig;

TEST_F(GameStaffDrawingTest, TheStaffMenuDrawsItsBoardChairsAndStaffAboveTheSalonUntilClosed) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<salon::ui::menus::staff::StaffMenuController>();
    ASSERT_TRUE(hud && controller && controller->menu);
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    container->TryResolve<salon::rules::BonusRuntimeModel>()->employeesUnlockedLevels = {{"EMPLOYEE_ANA", 1},
                                                                                         {"EMPLOYEE_LEO", 1}};
    // Ana goes home at once: a free chair in the salon.
    const auto employees = container->TryResolve<salon::rules::IEmployeesSystem>();
    ASSERT_TRUE(employees);
    const auto ana = employees->FindFirst([](const salon::rules::EmployeeController& employee) {
        return employee.TemplateId() == "EMPLOYEE_ANA";
    });
    ASSERT_TRUE(ana);
    employees->DespawnEmployee(ana);
    Frames(2);
    const StaffMenu& menu = *controller->menu;
    Rect panel;
    ASSERT_NO_FATAL_FAILURE(OpenPanel(
        menu, [&] { hud->staffButton->onClick.Invoke(); }, "game_staff.png", kPanel, panel));

    // The board: the main character's portrait, name and bonuses written in it.
    const auto& board = *menu.staffInfoBoardWidget;
    const Rect boardArea = RectOf(menu.staffInfoBoardWidget);
    EXPECT_TRUE(Inside(boardArea, panel, 1));
    EXPECT_GT(Share(*target, boardArea, kBoard, 4), 0.3f);
    EXPECT_GT(CountNear(*target, RectOf(board.characterImageFace), kPortraitBack, 8), 200) << "the portrait";
    CheckLabels({board.characterName, board.characterPlot, board.nextChapterStatusLabel,
                 board.regularStatLabel, board.regularStatValue},
                boardArea);

    // A tile per employee with its icon (the selected one shaded), on the panel.
    const auto& tiles = menu.staffDisplayerWidget->StaffTiles();
    ASSERT_EQ(tiles.size(), 4u);
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile->gameObject()->name());
        const Rect area = RectOf(tile);
        EXPECT_TRUE(Inside(area, panel, 1)) << "the tile lies on the panel";
        EXPECT_GT(Share(*target, area, tile->IsSelected ? kSelected : kTile, 4), 0.1f);
        const auto& icon = tile->TileState() == StaffTileWidget::eStaffTileState::Locked
                               ? tile->lockedCharacterImage
                               : tile->unlockedCharacterImage;
        EXPECT_GT(CountNear(*target, RectOf(icon), Color32{225, 215, 222, 255}, 8) +
                      CountNear(*target, RectOf(icon), kPortraitBack, 8),
                  200)
            << "its icon";
    }

    // The chairs: an empty one shows its plus; selecting it turns the board to its invitation.
    StaffTileWidget* empty = nullptr;
    for (const auto& chair : menu.staffAtWorkDisplayerWidget->StaffTiles())
        if (!empty && chair->TileState() == StaffTileWidget::eStaffTileState::Empty) empty = chair.Get();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(Inside(RectOf(empty->gameObject()), panel, 1));
    EXPECT_GT(CountNear(*target, RectOf(empty->gameObject()), kPlus, 30), 50) << "the plus of the chair";
    empty->staffTileButton->onClick.Invoke();
    Frames(5);
    Draw("game_staff_chair.png");
    ASSERT_TRUE(board.contentAssignCharacter->activeInHierarchy());
    EXPECT_FALSE(board.contentCharacterSelected->activeInHierarchy());
    CheckLabels({menu.staffAtWorkDisplayerWidget->atWorkLabel}, panel);
    EXPECT_GT(CountNear(*target, RectOf(empty->outlineEmptyTile), kPlus, 30), 100) << "the outline";

    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_staff_closed.png");
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
