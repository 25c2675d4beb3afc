// The marketing menu of a returning player's salon, opened from the HUD's marketing button and drawn
// off-screen: its panel above the HUD, its labels written, its step, video and launch buttons in their
// colours inside the panel, the running campaign once launched, and nothing of it once closed. Every frame
// checked is kept under "artefacts/".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/marketing/MarketingMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::marketing::MarketingMenu;
using salon::ui::menus::marketing::MarketingMenuController;

using screenpixels::kWhite;
constexpr Color32 kStep{33, 176, 103, 255};
constexpr Color32 kLaunch{255, 138, 61, 255};
constexpr Color32 kVideo{126, 87, 194, 255};
// What a button that cannot be pressed is filled with, whatever its own colour is.
constexpr Color32 kDisabled{170, 170, 178, 255};

using MarketingDrawingTest = MenuPanelRig;

// Takes the menu through its states in order: nothing invested, one step invested, campaign
// running, closed. The services are asked beside the pixels, so the picture and the rules must
// agree.
TEST_F(MarketingDrawingTest,
       TheHudButtonOpensTheMenuAboveTheSalonALaunchShowsTheCampaignAndCloseTakesItAway) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<MarketingMenuController>();
    const auto container = gametest::GameContainer(*application);
    // Everything in this condition is dereferenced or called below, so the test stops here when a
    // part is missing.
    ASSERT_TRUE(hud && hud->marketingWidget && controller && controller->menu && container);
    const auto marketing = container->TryResolve<salon::rules::IMarketingService>();
    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(marketing && currency);
    ASSERT_FALSE(marketing->IsActive());
    // With a maximum of 0 no step could be added, and the add button would not show its enabled
    // colour. The loop that follows takes out what the save had invested, so the count starts at
    // 0.
    ASSERT_GT(marketing->MaxInvestmentsPerCampaign(), 0) << "the returning player has styles unlocked";
    while (marketing->ActualInvestment() > 0) marketing->SubstractInvestment();
    // Makes sure the launch can be paid for, whatever money the save holds.
    currency->AddMoney(100'000, "Test", salon::rules::eCurrencyConcept::Hack);

    const MarketingMenu& menu = *controller->menu;
    Rect panel;
    // A failed ASSERT inside the helper returns from the helper alone; the wrapper ends the test
    // as well, which would otherwise go on with an unset panel.
    ASSERT_NO_FATAL_FAILURE(OpenPanel(
        menu, [&] { hud->marketingWidget->onClick.Invoke(); }, "game_marketing.png", kWhite, panel));
    // Just left of the panel the picture is not white, so the white found at its corner belongs to
    // the panel.
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";

    CheckLabels({menu.clientsPerDayLabel, menu.investmentAmountLabel, menu.maxInvestmentLabel,
                 menu.durationLabel, menu.adsViewedLabel, menu.launchButtonLabel},
                panel);
    EXPECT_EQ(menu.launchButtonLabel->text, "Launch");
    // Whether a video can be watched is not set up by the test, so the expected colour follows the
    // button's present state.
    const Color32 video = menu.AddButton()->Interactable() ? kVideo : kDisabled;
    // With nothing invested there is no step to take back, so that button is grey while the add
    // button is lit.
    CheckButtons({{menu.restInvestmentButton->gameObject(), kDisabled},
                  {menu.addInvestmentButton->gameObject(), kStep},
                  {menu.addButton->gameObject(), video},
                  {menu.launchButton->gameObject(), kLaunch}},
                 panel);
    EXPECT_FALSE(menu.activeCampaignMessage->activeInHierarchy());

    // One step more, then the launch: the campaign runs and the steps and the video wait for its end.
    menu.addInvestmentButton->onClick.Invoke();
    Frames(2);
    ASSERT_EQ(marketing->ActualInvestment(), 1);
    // Read after the step and right before the launch, so the comparison below measures the launch
    // alone.
    const double money = currency->MoneyAmount();
    menu.launchButton->onClick.Invoke();
    Frames(5);
    Draw("game_marketing_launched.png");
    ASSERT_TRUE(marketing->IsActive());
    EXPECT_LT(currency->MoneyAmount(), money) << "the campaign is paid";
    // The same button serves both purposes: its text changes while its fill stays the launch
    // colour in the check below.
    EXPECT_EQ(menu.launchButtonLabel->text, "Cancel");
    EXPECT_TRUE(hud->marketingWidget->CampaignActive()) << "the HUD button shows the campaign";
    ASSERT_TRUE(menu.activeCampaignMessage->activeInHierarchy());
    const Rect message = RectOf(menu.activeCampaignMessage);
    EXPECT_TRUE(Inside(message, panel, 1));
    CheckLabels(
        {menu.activeCampaignMessage->FindChild("Label")->GetComponent<ui::Text>(), menu.launchButtonLabel},
        panel);
    // The step added before would normally allow one to be taken back; the running campaign is
    // what greys it here.
    CheckButtons({{menu.restInvestmentButton->gameObject(), kDisabled},
                  {menu.addInvestmentButton->gameObject(), kDisabled},
                  {menu.addButton->gameObject(), kDisabled},
                  {menu.launchButton->gameObject(), kLaunch}},
                 panel);

    // Goes through the controller because the local menu reference is const.
    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_marketing_closed.png");
    // The whole area is measured rather than one pixel; up to 5% may be white, since the salon
    // behind can hold some white of its own.
    EXPECT_LT(Share(*target, panel, kWhite, 3), 0.05f) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
