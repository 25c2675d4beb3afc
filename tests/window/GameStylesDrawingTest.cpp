// The styles menu opened from the HUD over the returning player's salon, drawn off-screen: its panel, the
// haircuts tab selected, the info panel with the first haircut's picture and texts, one row per haircut with
// its icon, the second haircut unlocked from its button, the screen sorted above the HUD and under the
// cover, the beards tab, and nothing of it once closed. The frames are kept as "artefacts/game_styles*.png".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/buttons/TabButtonWidget.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/styles/StylesMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::styles::StyleElementWidget;
using salon::ui::menus::styles::StyleInfoWidget;
using salon::ui::menus::styles::StylesMenu;

// The authored colours: the panel, the info panel, a row, a selected row, the buy button, white ink, the
// selected tab, and the icons' pale backdrop.
using screenpixels::kInfo;
using screenpixels::kPanel;
constexpr Color32 kRow{245, 235, 230, 255};
constexpr Color32 kRowSelected{250, 204, 219, 255};
constexpr Color32 kGreen{77, 176, 115, 255};
using screenpixels::kWhite;
constexpr Color32 kTabOn{204, 84, 115, 255};
constexpr Color32 kIconBack{255, 240, 245, 255};

using GameStylesDrawingTest = MenuPanelRig;

TEST_F(GameStylesDrawingTest, TheStylesMenuDrawsItsTabsListAndInfoPanelAboveTheSalonUntilClosed) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<salon::ui::menus::styles::StylesMenuController>();
    ASSERT_TRUE(hud && controller && controller->menu);
    const StylesMenu& menu = *controller->menu;
    hud->stylesButton->onClick.Invoke();
    Frames(20);
    Draw("game_styles.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(menu), 99) << "above the HUD and the resting top bar";
    EXPECT_LT(OrderOf(menu), CoverOrder()) << "under the cover";
    const auto headers = world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_GT(headers.front()->gameObject()->GetComponent<ui::Canvas>()->sortingOrder, OrderOf(menu))
        << "the top bar above it";

    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";
    EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";

    // The haircuts tab selected and its title written; the close button filled.
    const auto haircutsTab = panelObject->FindChild("Tabs/HaircutsTab/Selected");
    ASSERT_TRUE(haircutsTab);
    EXPECT_GT(Share(*target, RectOf(haircutsTab), kTabOn, 6), 0.5f) << "the selected tab";
    const auto titles =
        std::vector<Ref<ui::Text>>{panelObject->FindChild("Tabs/HaircutsTab/Title")->GetComponent<ui::Text>(),
                                   panelObject->FindChild("Tabs/BeardsTab/Title")->GetComponent<ui::Text>(),
                                   panelObject->FindChild("TitleLabel")->GetComponent<ui::Text>()};
    CheckLabels(titles, panel);

    // The info panel of the first haircut: its big picture, its texts in white.
    const StyleInfoWidget& info = *menu.haircutsSubmenu->styleInfoWidget;
    const Rect infoArea = RectOf(menu.haircutsSubmenu->styleInfoWidget);
    EXPECT_TRUE(Inside(infoArea, panel, 1));
    EXPECT_GT(Share(*target, infoArea, kInfo, 4), 0.3f);
    EXPECT_EQ(info.styleNameLabel->text, "Short cut");
    EXPECT_GT(CountNear(*target, RectOf(info.styleBigImage), kIconBack, 8), 200) << "the style's picture";
    CheckLabels({info.styleNameLabel, info.baseValueLabels.front(), info.baseReputationLabels.front(),
                 info.moneyPercentageLabels.front(), info.timePercentageLabel, info.unlockRequirementsLabel},
                infoArea);

    // A row per haircut with its icon; the first one selected.
    const auto& elements = menu.HaircutStylesDisplayer()->Elements();
    ASSERT_EQ(elements.size(), 4u);
    for (const auto& element : elements) {
        SCOPED_TRACE(element->gameObject()->name());
        const Rect row = RectOf(element);
        EXPECT_TRUE(Inside(row, panel, 1)) << "the row lies on the panel";
        EXPECT_GT(Share(*target, row, element->IsSelected() ? kRowSelected : kRow, 4), 0.3f);
        const auto& icon = element->IsSelected() ? element->selectedStyleImages.front()
                                                 : element->notSelectedStyleImages.front();
        EXPECT_GT(CountNear(*target, RectOf(icon), kIconBack, 8), 100) << "its icon";
    }
    EXPECT_TRUE(elements.front()->IsSelected());

    // The second haircut: open to unlock, its button green with the price written on it; bought.
    auto* second = elements[1].Get();
    second->onClick.Invoke();
    Frames(20);  // the button's colour fades in
    Draw("game_styles_selected.png");
    ASSERT_TRUE(info.buyableGroup->activeSelf());
    const auto unlock = info.upgradeButtons.front();
    ASSERT_TRUE(unlock->Interactable());
    const Rect button = RectOf(unlock);
    EXPECT_TRUE(Inside(button, infoArea, 1));
    EXPECT_GT(Share(*target, button, kGreen, 6), 0.4f) << "the button is filled with its colour";
    EXPECT_GT(CountNear(*target, button, kWhite, 30), 40) << "its caption and price are written on it";
    unlock->onClick.Invoke();
    Frames(20);
    Draw("game_styles_unlocked.png");
    EXPECT_EQ(second->Style->Level(), 0);
    EXPECT_TRUE(second->builtGroups.front()->activeInHierarchy()) << "the row shows its star";

    // The beards tab.
    auto* beardsTab = panelObject->FindChild("Tabs/BeardsTab").Get();
    ASSERT_TRUE(beardsTab);
    auto* tab = beardsTab->GetComponent<salon::ui::framework::TabButtonWidget>().Get();
    ASSERT_TRUE(tab);
    tab->Select();
    Frames(20);
    Draw("game_styles_beards.png");
    EXPECT_TRUE(menu.beardsSubmenu->gameObject()->activeInHierarchy());
    EXPECT_FALSE(menu.haircutsSubmenu->gameObject()->activeInHierarchy());
    EXPECT_GT(Share(*target, RectOf(menu.beardsSubmenu->styleInfoWidget), kInfo, 4), 0.3f);

    // Closed: nothing of it is drawn.
    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_styles_closed.png");
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
