// The welcome-back screen of a returning player's salon, drawn off-screen: its panel over the dimmed
// salon, the income and its texts written in their colours, its buttons filled inside the panel, below
// the cover, and nothing of it once Continue has credited the income. Every frame checked is kept under
// "artefacts/".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"
#include "salon/ui/menus/welcome/WelcomeMenuController.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::welcome::WelcomeMenu;
using salon::ui::menus::welcome::WelcomeMenuController;

// Expected colours as they are read back from the drawn frame. Fills are compared within 3 or 4
// per channel, written text within 40.
constexpr Color32 kBar{84, 51, 77, 255};
using screenpixels::kInk;
using screenpixels::kWhite;
constexpr Color32 kIncome{31, 115, 51, 255};
constexpr Color32 kContinue{76, 175, 80, 255};
constexpr Color32 kShop{204, 84, 115, 255};
constexpr Color32 kGems{61, 123, 217, 255};
constexpr Color32 kVideo{126, 87, 194, 255};
constexpr Color32 kDisabled{170, 170, 178, 255};
constexpr Color32 kCoverBlack{5, 5, 15, 255};

// Keeps 40 percent of each channel and rounds to the nearest by adding 0.5 before the cast cuts
// off the fraction: kBar's 84, 51, 77 become 34, 20, 31.
Color32 Dimmed(Color32 colour) {
    const auto keep = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.4f + 0.5f); };
    return {keep(colour.r), keep(colour.g), keep(colour.b), 255};
}

// Two hours away that earned 12 345.
struct TwoHoursAway : modules::away::Secondary::IAwaySimulationResult {
    // Nothing was spent, so the generated money and the balance are the same number and the checks
    // hold whichever of them is read. The setters drop their value, which keeps the income fixed
    // through a whole test.
    double MoneyGenerated() const override { return 12345; }
    void SetMoneyGenerated(double) override {}
    double MoneySpent() const override { return 0; }
    void SetMoneySpent(double) override {}
    double MoneyBalance() const override { return 12345; }
    int GameTimeElapsed() const override { return 7200; }
    int RealTimeElapsed() const override { return 7200; }
    std::vector<std::string> DeltaKeys() const override { return {}; }
    void AddAmountDelta(const std::string&, int) override {}
    int GetAmountDelta(const std::string&) const override { return 0; }
};

class WelcomeScreenDrawingTest : public SalonScreensRig {
  public:
    // Moves, presses and releases on separate frames, so the game sees three changes one after the
    // other, then gives the result 30 frames to play out. It aims 12 pixels inside the left edge
    // at half height, not at the centre. One click takes 32 frames in all.
    void Click(const Rect& area) {
        auto& input = application->engine().input();
        input.MoveMouse({area.xMin() + 12, area.center().y});
        Frames(1);
        input.PressMouseButton(0);
        Frames(1);
        input.ReleaseMouseButton(0);
        Frames(30);
    }
};

// Follows the screen through being shown, covered, uncovered and continued. The wallet, the
// counter's text and the point on the top bar are taken before it is shown, because the last
// checks compare against them.
TEST_F(WelcomeScreenDrawingTest, TheScreenIsDrawnBetweenTheTopBarAndTheCoverAndNothingOfItOnceContinued) {
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto controller = container->Resolve<WelcomeMenuController>();
    const auto cover = container->Resolve<salon::ui::framework::ICoverService>();
    const auto currency = container->Resolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(controller && cover && currency);
    const auto headers = world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
    ASSERT_EQ(headers.size(), 1u);
    const Rect bar = RectOf(headers.front());
    const Vector2 onBar{bar.xMin() + 4, bar.center().y};
    const double moneyBefore = currency->MoneyAmount();
    // A header without its money widget gives an empty reference here, which the assertion below
    // reports before the label is read.
    const auto moneyLabel =
        headers.front()->moneyWidget ? headers.front()->moneyWidget->amountLabel : Ref<ui::Text>();
    ASSERT_TRUE(moneyLabel);
    const std::string moneyShownBefore = moneyLabel->text;

    controller->SetData(std::make_shared<TwoHoursAway>());
    bool hidden = false;
    // The callback writes to a local variable, so the flag has to live until Continue has been
    // clicked; it is checked only then.
    controller->Show([&] { hidden = true; });
    // 18 frames are the 0.3 s named in the message below, so a frame here stands for 1/60 s.
    Frames(18);
    const auto view = controller->menu;
    ASSERT_TRUE(view && view->IsVisible && !view->IsTransitioning) << "shown 0.3 s after it was asked for";
    Draw("game_welcome_screen.png");
    EXPECT_GE(view->gameObject()->GetComponent<ui::Canvas>()->sortingOrder, 100);
    EXPECT_TRUE(Near(target->Pixel(onBar), Dimmed(kBar), 4)) << "the top bar shows dimmed under the screen";

    const auto panelObject = view->gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    ASSERT_GT(panel.width, 0);
    // Two opposite corners are read 6 pixels inside the panel and one point 6 pixels outside its
    // left edge, which together show that the white fill reaches its rectangle's ends without
    // running past them on that side.
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "a corner";
    EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kWhite, 3)) << "a corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";

    struct Label {
        const char* path;
        Color32 colour;
    };
    for (const Label& label :
         {Label{"TitleLabel", kInk}, Label{"SubtitleLabel", kInk}, Label{"IncomeLabel", kIncome},
          Label{"TimeOpenedLabel", kInk}, Label{"TimeLimitLabel", kInk}, Label{"PremiumExtraTimeLabel", kInk},
          Label{"ContinueButton/Label", kWhite}, Label{"ShopButton/Label", kWhite},
          Label{"GemsButton/MultiplierLabel", kWhite}, Label{"GemsButton/AmountLabel", kWhite}}) {
        SCOPED_TRACE(label.path);
        const auto object = panelObject->FindChild(label.path);
        // A path that finds nothing gives an empty reference, so the assertion fails with the
        // label's path in its trace instead of reading through a null object.
        const auto text = object ? object->GetComponent<ui::Text>() : Ref<ui::Text>();
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text.empty());
        const Rect area = RectOf(text);
        EXPECT_TRUE(Inside(area, panel)) << "the label lies on the panel";
        EXPECT_GT(CountNear(*target, area, label.colour, 40), 20) << "\"" << text->text << "\" is written";
    }
    EXPECT_EQ(panelObject->FindChild("IncomeLabel")->GetComponent<ui::Text>()->text, "+12,345");

    struct Button {
        const char* path;
        Color32 colour;
    };
    // Whether these two can be used depends on the state of the game, so the expected fill follows
    // the button: its own colour when it can be pressed, the grey one otherwise.
    const bool gemsOn = view->GemsButton()->Interactable();
    const bool videoOn = view->VideoButton()->Interactable();
    for (const Button& button : {Button{"ContinueButton", kContinue}, Button{"ShopButton", kShop},
                                 Button{"GemsButton", gemsOn ? kGems : kDisabled},
                                 Button{"VideoButton", videoOn ? kVideo : kDisabled}}) {
        SCOPED_TRACE(button.path);
        const auto object = panelObject->FindChild(button.path);
        ASSERT_TRUE(object && object->activeInHierarchy() && object->GetComponent<core::ui::ButtonBase>());
        const Rect area = RectOf(object);
        EXPECT_TRUE(Inside(area, panel)) << "the button lies on the panel";
        // Over half of the rectangle is enough, since the label written on the button covers part
        // of its fill.
        EXPECT_GT(Share(*target, area, button.colour, 3), 0.5f) << "the button is filled with its colour";
    }

    // Below the cover.
    bool covered = false;
    // The fade of 0.2 s takes 12 frames, so 18 leave some to spare. The same holds for hiding it,
    // which has to be over before Continue is clicked.
    cover->ShowBlackCover(0.2f, [&] { covered = true; });
    Frames(18);
    EXPECT_TRUE(covered);
    target->DrawScene(application->engine());
    EXPECT_TRUE(Near(target->Pixel(panel.center()), kCoverBlack, 3)) << "the panel under the cover";
    cover->HideCover(0.2f, {});
    Frames(18);

    // Continue: the screen goes and the income reaches the wallet once its fly-in has landed.
    Click(RectOf(panelObject->FindChild("ContinueButton")));
    Frames(180);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(view->gameObject()->activeInHierarchy());
    EXPECT_TRUE(uiSystem->IsOnMainMenu());
    EXPECT_NEAR(currency->MoneyAmount() - moneyBefore, 12345, 0.5);
    EXPECT_NE(moneyLabel->text, moneyShownBefore) << "the top bar shows the money credited";
    Draw("game_welcome_screen_closed.png");
    // A small share is allowed because the salon now seen in the panel's place may hold white
    // pixels of its own.
    EXPECT_LT(Share(*target, panel, kWhite, 3), 0.05f) << "the panel is gone";
    EXPECT_TRUE(Near(target->Pixel(onBar), kBar, 3)) << "the bar is no longer dimmed";
}

// Gems paid against the local server: once "/User/UsePremium" has answered, the screen shows three times
// the income without its multiplier buttons, the gems are gone, and Continue credits the tripled amount.
TEST_F(WelcomeScreenDrawingTest, GemsPaidAgainstTheLocalServerTripleTheIncome) {
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto controller = container->Resolve<WelcomeMenuController>();
    const auto currency = container->Resolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(controller && currency);
    controller->SetData(std::make_shared<TwoHoursAway>());
    controller->Show({});
    Frames(18);
    const auto view = controller->menu;
    ASSERT_TRUE(view && view->IsVisible);
    const int gemsBefore = currency->GemsAmount();
    const int price = view->GemsPrice();
    // With a price of zero the later check of the gems would pass without any payment, so the
    // price is checked before the click.
    ASSERT_GT(price, 0);
    ASSERT_GE(gemsBefore, price) << "the returning player can pay";
    ASSERT_TRUE(view->GemsButton()->Interactable());
    const double moneyBefore = currency->MoneyAmount();

    Click(RectOf(view->GemsButton()->gameObject()));
    // The answer comes from the server after an unknown number of frames. The loop ends as soon as
    // the income reaches 37035 and gives up after 600 frames, leaving the check below to fail.
    for (int i = 0; i < 600 && view->IncomeAmount() < 3 * 12345; ++i) Frames(1);
    EXPECT_EQ(view->IncomeAmount(), 3 * 12345);
    EXPECT_EQ(currency->GemsAmount(), gemsBefore - price);
    // The buttons' own flag is read, not the one that includes their parents, so a hidden parent
    // could not pass for hidden buttons.
    EXPECT_FALSE(view->GemsButton()->gameObject()->activeSelf());
    EXPECT_FALSE(view->VideoButton()->gameObject()->activeSelf());
    EXPECT_TRUE(view->IsVisible) << "the screen waits for Continue";
    Draw("game_welcome_screen_tripled.png");

    Click(RectOf(view->ContinueButton()->gameObject()));
    Frames(180);
    EXPECT_NEAR(currency->MoneyAmount() - moneyBefore, 3 * 12345, 0.5);
    EXPECT_TRUE(uiSystem->IsOnMainMenu());
}

}  // namespace
}  // namespace platform::window
