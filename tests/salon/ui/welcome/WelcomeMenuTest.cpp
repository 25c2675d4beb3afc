#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/welcome/WelcomeMenuRig.h"

namespace salon::ui::menus::welcome {
namespace {

using welcometest::WelcomeRun;

// A result without a positive balance offers nothing: the screen stays shut, nothing is credited or saved,
// and whoever waits on the screen is released at once.
TEST(WelcomeMenuTest, AResultWithoutAPositiveBalanceIsIgnored) {
    for (const double balance : {0.0, -250.0}) {
        SCOPED_TRACE(balance);
        WelcomeRun run;
        run.Start();
        run.Offer(balance);
        EXPECT_FALSE(run.controller->HasToShow());
        EXPECT_EQ(run.hidden, 1);
        EXPECT_FALSE(run.IsOpen(*run.view));
        run.controller->ApplyResult();
        EXPECT_TRUE(run.flyIn->credited.empty());
        EXPECT_EQ(run.save->saves, 0);
    }
}

// Continue credits the simulated money once through the fly-in, as money of no concept, with the win
// sound, then one save; the screen closes and its waiter is released once.
TEST(WelcomeMenuTest, ContinueCreditsTheAmountOnceThenSavesOnce) {
    WelcomeRun run;
    run.Start();
    run.Offer(1500);
    ASSERT_TRUE(run.IsOpen(*run.view));
    EXPECT_FALSE(run.controller->HasToShow()) << "offered once per start";
    EXPECT_EQ(run.Label("IncomeLabel"), "+1,500");
    run.Click(run.view->ContinueButton());
    EXPECT_EQ(run.flyIn->credited, std::vector<double>{1500});
    EXPECT_EQ(run.flyIn->itemTypes, std::vector<std::string>{"Money"});
    EXPECT_EQ(run.flyIn->concepts, std::vector<rules::eCurrencyConcept>{rules::eCurrencyConcept::Unknown});
    EXPECT_EQ(run.save->saves, 1);
    EXPECT_NE(std::ranges::find(run.rig.sounds->played, "ui_win_resource"), run.rig.sounds->played.end());
    EXPECT_FALSE(run.IsOpen(*run.view));
    EXPECT_EQ(run.hidden, 1);
    run.controller->ApplyResult();
    EXPECT_EQ(run.flyIn->credited.size(), 1u) << "the result is credited once";
}

// A watched video doubles the amount on screen and takes both multipliers away; Continue then credits
// twice the simulated money, once.
TEST(WelcomeMenuTest, AWatchedVideoThenContinueCreditsTwiceTheAmountOnce) {
    WelcomeRun run;
    run.videos.video->hasVideo = true;
    run.Start();
    run.Offer(1000);
    ASSERT_TRUE(run.view->VideoButton()->Interactable());
    EXPECT_EQ(run.videos.video->contexts.size(), 0u);
    run.Click(run.view->VideoButton());
    ASSERT_EQ(run.videos.video->contexts, std::vector<std::string>{"WelcomeBackMenu"});
    run.videos.video->listener->OnVideoFinished();
    run.rig.Steps(4);
    EXPECT_EQ(run.view->IncomeAmount(), 2000);
    EXPECT_EQ(run.Label("IncomeLabel"), "+2,000");
    EXPECT_EQ(run.flyIn->explosions, 1);
    EXPECT_FALSE(run.Shown(run.view->VideoButton()));
    EXPECT_FALSE(run.Shown(run.view->GemsButton()));
    EXPECT_TRUE(run.flyIn->credited.empty()) << "nothing is credited before Continue";
    run.Click(run.view->ContinueButton());
    EXPECT_EQ(run.flyIn->credited, std::vector<double>{2000});
    EXPECT_EQ(run.save->saves, 1);
}

// A cancelled or failed video leaves the amount and both multipliers as they were.
TEST(WelcomeMenuTest, ACancelledOrFailedVideoChangesNothing) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed);
        WelcomeRun run;
        run.videos.video->hasVideo = true;
        run.Start();
        run.Offer(1000);
        run.Click(run.view->VideoButton());
        if (failed)
            run.videos.video->listener->OnVideoError();
        else
            run.videos.video->listener->OnVideoCanceled();
        run.rig.Steps(4);
        EXPECT_EQ(run.view->IncomeAmount(), 1000);
        EXPECT_TRUE(run.Shown(run.view->VideoButton()));
        EXPECT_TRUE(run.Shown(run.view->GemsButton()));
        EXPECT_TRUE(run.IsOpen(*run.view));
    }
}

// Gems: the loading popup opens, the price is spent, and once the server confirms the premium-currency
// listener closes the popup and tells the screen, which triples the amount; Continue credits it once.
TEST(WelcomeMenuTest, PaidGemsTripleTheAmountOnceTheServerConfirms) {
    WelcomeRun run;
    run.videos.video->hasVideo = true;
    run.Start(50);
    run.Offer(1000);
    ASSERT_TRUE(run.view->GemsButton()->Interactable());
    EXPECT_EQ(run.Label("GemsAmountLabel"), "20");
    EXPECT_EQ(run.Label("GemsMultiplierLabel"), "x3");
    run.Click(run.view->GemsButton());
    run.rig.Steps(4);
    EXPECT_EQ(run.wallet->spends, std::vector<int>{WelcomeRun::kGemsPrice});
    EXPECT_EQ(run.wallet->gems, 30);
    EXPECT_FALSE(run.IsOpen(*run.videos.loading));
    EXPECT_EQ(run.view->IncomeAmount(), 3000);
    EXPECT_FALSE(run.Shown(run.view->VideoButton())) << "the video button is gone";
    EXPECT_FALSE(run.Shown(run.view->GemsButton()));
    run.Click(run.view->ContinueButton());
    EXPECT_EQ(run.flyIn->credited, std::vector<double>{3000});
    EXPECT_EQ(run.save->saves, 1);
}

// A refused payment, or a balance that no longer covers the price, closes the loading popup and leaves the
// amount and the buttons as they were.
TEST(WelcomeMenuTest, ARefusedOrUncoveredGemsPaymentChangesNothing) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        WelcomeRun run;
        run.serverRefuses = refused;
        run.Start(50);
        run.Offer(1000);
        if (!refused) run.wallet->gems = 5;
        run.Click(run.view->GemsButton());
        run.rig.Steps(4);
        EXPECT_EQ(run.wallet->spends.size(), refused ? 1u : 0u);
        EXPECT_FALSE(run.IsOpen(*run.videos.loading));
        EXPECT_EQ(run.view->IncomeAmount(), 1000);
        EXPECT_TRUE(run.Shown(run.view->GemsButton()));
        EXPECT_TRUE(run.IsOpen(*run.view));
    }
}

// The gems button is interactable only when the balance covers the price as the screen opens.
TEST(WelcomeMenuTest, TheGemsButtonNeedsTheBalanceToCoverThePrice) {
    WelcomeRun run;
    run.Start(WelcomeRun::kGemsPrice - 1);
    run.Offer(1000);
    EXPECT_FALSE(run.view->GemsButton()->Interactable());
}

// The upsell names the next offline manager's reach until the second one's bonus is reached; then it
// says the limit is reached and the shop button goes.
TEST(WelcomeMenuTest, TheOfflineManagersUpsellFollowsTheHiredManagers) {
    struct Case {
        std::vector<std::pair<std::string, float>> hired;
        std::string text;
        bool shop;
    } cases[] = {
        {{}, "Hire an offline manager to earn for up to 10 hours", true},
        {{{"Offline", 2}}, "Hire an offline manager to earn for up to 12 hours", true},
        {{{"Profits", 9}}, "Hire an offline manager to earn for up to 10 hours", true},
        {{{"Offline", 2}, {"Offline", 4}},
         "Your offline managers keep the salon earning as long as it can",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WelcomeRun run;
        run.managers->hired = c.hired;
        run.Start();
        run.Offer(1000);
        EXPECT_EQ(run.Label("PremiumExtraTimeLabel"), c.text);
        EXPECT_EQ(run.Shown(run.view->ShopButton()), c.shop);
    }
}

// The away limit reads in whole hours, the time away in hours and minutes.
TEST(WelcomeMenuTest, TheAwayLimitReadsInWholeHours) {
    WelcomeRun run;
    run.awayTime->limit = 8 * 3600 + 30 * 60;
    run.Start();
    run.Offer(1000, 2 * 3600 + 5 * 60);
    EXPECT_EQ(run.Label("TimeLimitLabel"), "Your salon earns for up to 8 hours while you are away");
    EXPECT_EQ(run.Label("TimeOpenedLabel"), "You were away for 2h 5m");
}

// However the screen closes without its buttons (the back key, its close button), the amount offered is
// credited once and saved once.
TEST(WelcomeMenuTest, ClosingTheScreenAnyOtherWayCreditsTheAmountOnce) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        WelcomeRun run;
        run.Start();
        run.Offer(1000);
        ASSERT_TRUE(run.IsOpen(*run.view));
        if (backKey)
            run.rig.PressBack();
        else
            run.close->onClick.Invoke();
        run.rig.Steps(4);
        EXPECT_FALSE(run.IsOpen(*run.view));
        EXPECT_EQ(run.flyIn->credited, std::vector<double>{1000});
        EXPECT_EQ(run.save->saves, 1);
        EXPECT_EQ(run.hidden, 1);
    }
}

// The shop button credits the amount exactly as Continue does, then opens the shop on its managers.
TEST(WelcomeMenuTest, TheShopButtonCreditsLikeContinueThenOpensTheShopOnItsManagers) {
    struct Shop final : salon::ui::framework::IMenuController, salon::ui::framework::IShopMenuController {
        void Initialize() override {}
        void Dispose() override {}
        void Show() override { opened.push_back("top"); }
        void ShowOnGems() override { opened.push_back("gems"); }
        void ShowOnManagers() override { opened.push_back("managers"); }
        void Refresh() override {}
        std::vector<std::string> opened;
    };
    WelcomeRun run;
    run.Start();
    const auto shop = std::make_shared<Shop>();
    run.rig.ui->SetControllers({run.controller, run.videos.loadingController, shop});
    run.Offer(1000);
    run.Click(run.view->ShopButton());
    EXPECT_EQ(run.flyIn->credited, std::vector<double>{1000});
    EXPECT_EQ(run.save->saves, 1);
    EXPECT_FALSE(run.IsOpen(*run.view));
    EXPECT_EQ(shop->opened, std::vector<std::string>{"managers"});
}

// While a tutorial or cut-scene runs, the start-up applies the result without the screen: once.
TEST(WelcomeMenuTest, ApplyingWithoutTheScreenCreditsOnce) {
    WelcomeRun run;
    run.Start();
    run.controller->SetData(std::make_shared<welcometest::FixedResult>(700, 600));
    ASSERT_TRUE(run.controller->HasToShow());
    run.controller->ApplyResult();
    run.controller->ApplyResult();
    EXPECT_FALSE(run.controller->HasToShow());
    EXPECT_EQ(run.flyIn->credited, std::vector<double>{700});
    EXPECT_EQ(run.save->saves, 1);
    EXPECT_FALSE(run.IsOpen(*run.view));
}

}  // namespace
}  // namespace salon::ui::menus::welcome
