// The options and the daily statistics screens opened over the returning player's salon, drawn off-screen:
// each panel with its buttons and switches inside it, every label written in its colour, the screen sorted
// above the HUD and under the cover, and nothing of it left once it is closed. The frames are kept as
// "artefacts/game_options.png" and "artefacts/game_stats.png".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/buttons/ToggleButton.h"
#include "salon/ui/menus/options/OptionsMenuController.h"
#include "salon/ui/menus/stats/StatsMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;

using core::app::Application;

// The authored colours: the panels, the ink of their texts, the buttons and the switches when on.
constexpr Color32 kScreenPanel{255, 255, 255, 255};
using screenpixels::kInk;
constexpr Color32 kButton{204, 84, 115, 255};
// Looked for just on switches that are on; the state itself comes from the player's options.
constexpr Color32 kSwitchOn{61, 161, 89, 255};

// Adds checks for screens with a white panel. They read the last drawn picture, so a test draws
// before calling them.
class MenuScreensDrawingTest : public MenuPanelRig {
  public:
    // The panel of an open screen: white at its corners, the world around it.
    Rect CheckPanel(const core::ui::Menu& menu) {
        const auto panelObject = menu.gameObject()->FindChild("Panel");
        // An ASSERT cannot be used in a function that returns a value, so a missing panel is
        // reported here without leaving the function.
        EXPECT_TRUE(panelObject);
        const Rect panel = RectOf(panelObject);
        EXPECT_GT(panel.width, 0);
        // Two opposite corners, the upper left and the lower right, show that the white reaches
        // across the whole rectangle.
        EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kScreenPanel, 3));
        EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kScreenPanel, 3));
        // Six pixels beyond the left edge must not be white, or the panel's size would not be
        // proven by its corners.
        EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kScreenPanel, 3));
        return panel;
    }
    // Unlike CheckLabels, this takes the expected colour from the caller, so a label authored in a
    // wrong colour fails too.
    void CheckLabel(const Ref<ui::Text>& label, Color32 colour, const Rect& panel) {
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->text.empty()) << label->gameObject()->name();
        const Rect area = RectOf(label);
        EXPECT_TRUE(Inside(area, panel)) << label->gameObject()->name();
        EXPECT_GT(CountNear(*target, area, colour, 40), 20) << "\"" << label->text << "\"";
    }
    // Works in two parts: most of the area must have the button's fill, and enough white must
    // remain for the text on it.
    void CheckButton(const Ref<core::ui::ButtonBase>& button, const Rect& panel) {
        ASSERT_TRUE(button);
        const Rect area = RectOf(button);
        EXPECT_TRUE(Inside(area, panel)) << button->gameObject()->name();
        EXPECT_GT(Share(*target, area, kButton, 6), 0.6f) << button->gameObject()->name();
        EXPECT_GT(CountNear(*target, area, kScreenPanel, 20), 20) << "its label is written on it";
    }
    // Closed by its controller: the panel's corner shows the world again.
    template <class TController>
    void CheckClosed(TController& controller, const core::ui::Menu& menu, const Rect& panel) {
        controller.HideMenu();
        Frames(30);
        EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
        // Draws straight to the target, as this frame is checked but not kept as a picture.
        target->DrawScene(application->engine());
        // The same upper left point that CheckPanel found white while the screen was open.
        EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kScreenPanel, 3))
            << "the panel is gone";
    }
};

// Opens the screen through its controller, checks its order among the canvases, then its contents,
// and closes it last.
TEST_F(MenuScreensDrawingTest, TheOptionsScreenDrawsItsSwitchesAndButtonsOnItsPanelAboveTheSalon) {
    const auto controller = uiSystem->Controller<salon::ui::menus::OptionsMenuController>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->menu);
    const auto& view = *controller->menu.Get();
    controller->ShowMenu();
    // Lets the opening finish before the drawing; a panel still on its way would not be where its
    // rectangle is measured.
    Frames(18);
    Draw("game_options.png");
    ASSERT_TRUE(view.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(view), 99) << "above the HUD and the resting top bar";
    // Together with the line above this keeps the order between two bounds; without a cover the
    // upper bound is 1000.
    EXPECT_LT(OrderOf(view), CoverOrder()) << "under the cover";

    const Rect panel = CheckPanel(view);
    const auto* audio = view.AudioWidget();
    ASSERT_TRUE(audio);
    // Both switches must lie on the panel, but the colour is tested for those that are on, so a
    // player with the sound off does not fail the test.
    for (const auto& toggle : {audio->musicToggleButton, audio->soundToggleButton}) {
        ASSERT_TRUE(toggle);
        SCOPED_TRACE(toggle->gameObject()->name());
        const Rect area = RectOf(toggle);
        EXPECT_TRUE(Inside(area, panel));
        if (toggle->IsOn()) {
            EXPECT_GT(Share(*target, area, kSwitchOn, 6), 0.4f) << "an on switch shows its colour";
        }
    }
    ASSERT_TRUE(view.Purchases() && view.Support());
    CheckButton(view.Purchases()->restoreButton, panel);
    CheckButton(view.Support()->supportButton, panel);
    // The title is reached by its place in the hierarchy, so renaming "Panel" or "TitleLabel"
    // breaks this check.
    CheckLabel(view.gameObject()->FindChild("Panel")->FindChild("TitleLabel")->GetComponent<ui::Text>(), kInk,
               panel);
    ASSERT_TRUE(view.SignInWidget());
    CheckLabel(view.SignInWidget()->descriptionLabel, kInk, panel);

    // Has to stay last: it hides the menu and replaces the picture the other checks read.
    CheckClosed(*controller, view, panel);
}

// Follows the same course as the options test with another controller, and relies on the same
// panel and closing checks.
TEST_F(MenuScreensDrawingTest, TheStatisticsScreenDrawsItsFourRowsOnItsPanelAboveTheSalon) {
    const auto controller = uiSystem->Controller<salon::ui::menus::StatsMenuController>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->menu);
    const auto& view = *controller->menu.Get();
    controller->ShowMenu();
    Frames(18);
    Draw("game_stats.png");
    ASSERT_TRUE(view.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(view), 99);
    EXPECT_LT(OrderOf(view), CoverOrder());

    const Rect panel = CheckPanel(view);
    // Each of the four rows carries two amounts, today's and yesterday's, which makes eight labels
    // to find written on the panel.
    for (const auto& row : {view.visitsReportWidget, view.cutsReportWidget, view.reputationReportWidget,
                            view.moneyReportWidget}) {
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->gameObject()->name());
        // An amount of zero must still be written out, since an empty text fails the check.
        CheckLabel(row->todayAmountLabel, kInk, panel);
        CheckLabel(row->yesterdayAmountLabel, kInk, panel);
    }
    CheckLabel(view.gameObject()->FindChild("Panel")->FindChild("TitleLabel")->GetComponent<ui::Text>(), kInk,
               panel);

    // The panel's rectangle from before the closing is handed over, because the check looks at the
    // place the panel has left.
    CheckClosed(*controller, view, panel);
}

}  // namespace
}  // namespace platform::window
