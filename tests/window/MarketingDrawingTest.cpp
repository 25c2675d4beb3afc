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
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/marketing/MarketingMenuController.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::marketing::MarketingMenu;
using salon::ui::menus::marketing::MarketingMenuController;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kStep{33, 176, 103, 255};
constexpr Color32 kLaunch{255, 138, 61, 255};
constexpr Color32 kVideo{126, 87, 194, 255};
constexpr Color32 kDisabled{170, 170, 178, 255};

Color32 Of(platform::Color colour) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

class MarketingDrawingTest : public SalonScreensRig {
  public:
    [[nodiscard]] static int OrderOf(const core::ui::Menu& menu) {
        const auto canvas = menu.gameObject()->GetComponent<ui::Canvas>();
        return canvas ? canvas->sortingOrder : -1;
    }
    void CheckLabels(const std::vector<Ref<ui::Text>>& labels, const Rect& panel) {
        for (const auto& label : labels) {
            ASSERT_TRUE(label);
            SCOPED_TRACE(label->gameObject()->name() + ": \"" + label->text + "\"");
            EXPECT_FALSE(label->text.empty());
            const Rect box = RectOf(label);
            EXPECT_TRUE(Inside(box, panel, 1)) << "the label lies on the panel";
            EXPECT_GT(CountNear(*target, box, Of(label->color), 40), 20) << "the text is written";
        }
    }
    struct Button {
        Ref<GameObject> object;
        Color32 colour;
    };
    void CheckButtons(const std::vector<Button>& buttons, const Rect& panel) {
        for (const auto& button : buttons) {
            ASSERT_TRUE(button.object && button.object->activeInHierarchy());
            SCOPED_TRACE(button.object->name());
            const Rect area = RectOf(button.object);
            EXPECT_TRUE(Inside(area, panel, 1)) << "the button lies on the panel";
            EXPECT_GT(Share(*target, area, button.colour, 3), 0.5f) << "the button is filled with its colour";
        }
    }
};

TEST_F(MarketingDrawingTest,
       TheHudButtonOpensTheMenuAboveTheSalonALaunchShowsTheCampaignAndCloseTakesItAway) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<MarketingMenuController>();
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(hud && hud->marketingWidget && controller && controller->menu && container);
    const auto marketing = container->TryResolve<salon::rules::IMarketingService>();
    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(marketing && currency);
    ASSERT_FALSE(marketing->IsActive());
    ASSERT_GT(marketing->MaxInvestmentsPerCampaign(), 0) << "the returning player has styles unlocked";
    while (marketing->ActualInvestment() > 0) marketing->SubstractInvestment();
    currency->AddMoney(100'000, "Test", salon::rules::eCurrencyConcept::Hack);

    const MarketingMenu& menu = *controller->menu;
    hud->marketingWidget->onClick.Invoke();
    Frames(20);
    Draw("game_marketing.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(menu), 99) << "above the HUD and the resting top bar";

    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kWhite, 3)) << "the panel's corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";

    CheckLabels({menu.clientsPerDayLabel, menu.investmentAmountLabel, menu.maxInvestmentLabel,
                 menu.durationLabel, menu.adsViewedLabel, menu.launchButtonLabel},
                panel);
    EXPECT_EQ(menu.launchButtonLabel->text, "Launch");
    const Color32 video = menu.AddButton()->Interactable() ? kVideo : kDisabled;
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
    const double money = currency->MoneyAmount();
    menu.launchButton->onClick.Invoke();
    Frames(5);
    Draw("game_marketing_launched.png");
    ASSERT_TRUE(marketing->IsActive());
    EXPECT_LT(currency->MoneyAmount(), money) << "the campaign is paid";
    EXPECT_EQ(menu.launchButtonLabel->text, "Cancel");
    EXPECT_TRUE(hud->marketingWidget->CampaignActive()) << "the HUD button shows the campaign";
    ASSERT_TRUE(menu.activeCampaignMessage->activeInHierarchy());
    const Rect message = RectOf(menu.activeCampaignMessage);
    EXPECT_TRUE(Inside(message, panel, 1));
    CheckLabels(
        {menu.activeCampaignMessage->FindChild("Label")->GetComponent<ui::Text>(), menu.launchButtonLabel},
        panel);
    CheckButtons({{menu.restInvestmentButton->gameObject(), kDisabled},
                  {menu.addInvestmentButton->gameObject(), kDisabled},
                  {menu.addButton->gameObject(), kDisabled},
                  {menu.launchButton->gameObject(), kLaunch}},
                 panel);

    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_marketing_closed.png");
    EXPECT_LT(Share(*target, panel, kWhite, 3), 0.05f) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
