/*
 * Follows a marketing campaign from choosing an investment to its end, including save and load.
 * The investment is an index into the price and client tables; launching pays the price at that
 * index and stamps the start time, and viewed ads lengthen the run. Ticks compare the settable
 * clock with the end time and send the finished event. Persistence carries the investment, the ads
 * and the start time, so a loaded campaign either continues or is cleared according to the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFakes.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace salon::rules {
namespace {

// Stands in for four ports at once. Its values can be changed after the service is initialized,
// and the tests rely on the service reading styles and bonuses afresh.
struct MarketingGame : Secondary::IMarketingStaticModelService,
                       Secondary::IMarketingStylesService,
                       Secondary::IMarketingEventsListenerProxy,
                       Secondary::IMarketingBonusProviderService {
    StaticModels table;
    int unlockedStyles = 3;
    float priceBonus = 0;
    float powerBonus = 0;
    std::vector<std::string> heard;

    const StaticModels& Marketing() const override { return table; }
    int UnlockedStylesCount() const override { return unlockedStyles; }
    void OnCampaignLaunched() override { heard.push_back("launched"); }
    void OnCampaignFinished() override { heard.push_back("finished"); }
    float GetPriceBonus() const override { return priceBonus; }
    float GetPowerBonus() const override { return powerBonus; }
};

struct MarketingRig {
    // Both tables are indexed by the investment step, with index 0 for no investment. Prices are
    // totals for that step, not increments: step 2 costs 250, not 100 + 250.
    explicit MarketingRig(std::vector<float> money = {0, 100, 250, 400},
                          std::vector<int> clients = {0, 24, 48, 72}) {
        auto record = std::make_shared<MarketingStaticModel>();
        record->id = MarketingStaticModel::MODEL_ID;
        record->totalMoney = std::move(money);
        record->adittionalClients = std::move(clients);
        record->baseDuration = 3600;
        record->durationPerAd = 600;
        record->maxAds = 3;
        game->table[record->id] = record;
        service.Initialize();
    }

    std::shared_ptr<MarketingGame> game = std::make_shared<MarketingGame>();
    std::shared_ptr<salontest::FakeCurrency> currency = std::make_shared<salontest::FakeCurrency>();
    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();
    // Must stay the last member, because its initializer uses game, currency and clock, and
    // members are built in declaration order.
    MarketingService service{{game, game, currency, game, game, clock}};
};

TEST(MarketingService, InvestmentStepsFollowTheUnlockedStylesTheMoneyAndTheTable) {
    MarketingRig rig;
    rig.currency->money = 250;
    rig.service.AddInvestment();
    rig.service.AddInvestment();
    EXPECT_EQ(rig.service.ActualInvestment(), 2);
    // Step 3 costs 400 and only 250 is held, yet it is accepted because it equals the number of
    // unlocked styles. The affordability test does not apply the price to that last step.
    rig.service.AddInvestment();
    EXPECT_EQ(rig.service.ActualInvestment(), 3) << "the step that reaches the maximum costs 0 for the test";
    rig.service.AddInvestment();
    EXPECT_EQ(rig.service.ActualInvestment(), 3) << "beyond the unlocked styles";
    EXPECT_DOUBLE_EQ(rig.currency->money, 250) << "nothing is paid before launch";
    // Five subtractions from 3 stop at 0 and do not go negative.
    for (int i = 0; i < 5; ++i) rig.service.SubstractInvestment();
    EXPECT_EQ(rig.service.ActualInvestment(), 0);

    MarketingRig poor;
    poor.currency->money = 99;
    poor.service.AddInvestment();
    EXPECT_EQ(poor.service.ActualInvestment(), 0) << "the next step's price is not affordable";

    // Three styles are unlocked and the money is ample, so the missing index 2 is the sole reason
    // for the refusal.
    MarketingRig shortTable({0, 100}, {0, 24});
    shortTable.currency->money = 1000;
    shortTable.service.AddInvestment();
    shortTable.service.AddInvestment();
    EXPECT_EQ(shortTable.service.ActualInvestment(), 1) << "a step the table lacks is refused";
    EXPECT_DOUBLE_EQ(shortTable.service.GetCampaignCost(), 100);
}

TEST(MarketingService, PriceClientsAndDurationFollowTheStepBonusesAndVideos) {
    MarketingRig rig({100, 250}, {0, 24});
    rig.game->unlockedStyles = 1;
    rig.game->priceBonus = 0.2f;
    rig.game->powerBonus = 0.5f;
    rig.service.AddInvestment();
    // The price bonus raises the cost: 250 * 1.2 = 300. The power bonus raises the clients: 24 *
    // 1.5 = 36 per day, or 36 / 24 = 1.5 per hour. The tolerance absorbs the rounding of 0.2f.
    EXPECT_NEAR(rig.service.GetCampaignCost(), 300, 1e-4);
    EXPECT_EQ(rig.service.GetClientsPerDay(), 36);
    EXPECT_FLOAT_EQ(rig.service.GetClientsPerHour(), 1.5f);

    EXPECT_EQ(rig.service.GetCampaignDuration(), 3600);
    // Ads stop counting at maxAds, so the duration is 3600 + 3 * 600 = 5400.
    for (int i = 0; i < 4; ++i) rig.service.AddAdViewed();
    EXPECT_EQ(rig.service.AdsViewed(), 3);
    EXPECT_EQ(rig.service.GetCampaignDuration(), 5400) << "the fourth video is ignored";
}

TEST(MarketingService, ACampaignIsPaidRunsItsDurationAndEndsOnceEvenAcrossAPause) {
    MarketingRig rig;
    rig.currency->money = 1000;
    rig.service.AddInvestment();
    const int launch = rig.clock->now;
    rig.service.LaunchCampaign();
    EXPECT_DOUBLE_EQ(rig.currency->money, 900);
    EXPECT_EQ(rig.service.EndTimestamp(), launch + 3600);

    rig.clock->now = launch + 3599;
    rig.service.Tick(1);
    EXPECT_TRUE(rig.service.IsActive());
    // At exactly the end time the campaign still reads as active; it is the next Tick that ends it
    // and sends the event.
    rig.clock->now = launch + 3600;
    EXPECT_TRUE(rig.service.IsActive()) << "active while the remaining time is 0";
    rig.service.Tick(1);
    EXPECT_EQ(rig.game->heard, (std::vector<std::string>{"launched", "finished"}));
    EXPECT_FALSE(rig.service.IsActive());
    rig.service.Tick(1);
    EXPECT_EQ(rig.game->heard.size(), 2u);

    // The game paused over the last second: the first tick after it still ends the campaign.
    MarketingRig paused;
    paused.currency->money = 1000;
    paused.service.AddInvestment();
    paused.service.AddAdViewed();
    const int start = paused.clock->now;
    paused.service.LaunchCampaign();
    // One ad makes the run 4200 long, so the clock is now 90 past the end. Two ticks follow, and
    // the finished event must appear once, not twice.
    paused.clock->now = start + 4200 + 90;
    paused.service.Tick(90);
    paused.service.Tick(0.016f);
    EXPECT_EQ(paused.game->heard, (std::vector<std::string>{"launched", "finished"}));
    EXPECT_EQ(paused.service.AdsViewed(), 0);
    // Ending resets the start time to 0 and the ad count, while the investment is kept for the
    // next launch.
    EXPECT_EQ(paused.service.LastactivationTimestamp(), 0);
    EXPECT_EQ(paused.service.ActualInvestment(), 1) << "the investment survives the end";

    MarketingRig idle;
    idle.service.Tick(1);
    EXPECT_TRUE(idle.game->heard.empty()) << "no campaign launched, nothing ends";
}

TEST(MarketingService, AnInvestmentBeyondThePriceTableIsNotLaunched) {
    MarketingRig rig({0, 100}, {0, 24});
    rig.currency->money = 1000;
    MarketingPersistanceModel saved;
    saved.investmentAmount = 3;
    // Load accepts the amount without checking it against the table, so the limit has to be
    // enforced again at launch.
    rig.service.Load(saved);
    rig.service.LaunchCampaign();
    EXPECT_DOUBLE_EQ(rig.currency->money, 1000) << "nothing spent";
    EXPECT_EQ(rig.service.LastactivationTimestamp(), 0);
    EXPECT_FALSE(rig.service.IsActive());
    EXPECT_TRUE(rig.game->heard.empty());

    // Back inside the table, the campaign launches at its price.
    rig.service.SubstractInvestment();
    rig.service.SubstractInvestment();
    rig.service.LaunchCampaign();
    EXPECT_DOUBLE_EQ(rig.currency->money, 900);
    EXPECT_EQ(rig.game->heard, std::vector<std::string>{"launched"});
}

TEST(MarketingPersistanceDataService, ARunningCampaignGoesOnAfterLoadAndAnEndedOneIsClearedSilently) {
    MarketingRig rig;
    rig.currency->money = 1000;
    rig.service.AddInvestment();
    rig.service.LaunchCampaign();
    // An ad viewed after the launch still extends the run, here to 4200. The loads below depend on
    // this.
    rig.service.AddAdViewed();
    MarketingPersistanceDataService persistence(
        std::shared_ptr<IMarketingService>(&rig.service, [](auto*) {}));
    const auto saved = persistence.Save();
    EXPECT_EQ(saved.investmentAmount, 1);
    EXPECT_EQ(saved.adsViewed, 1);
    EXPECT_EQ(saved.lastactivationTimestamp, rig.clock->now);

    MarketingRig running;
    // 4000 is past the base 3600 but short of 4200, so the campaign is still active only if the ad
    // was restored too. Loading a running campaign sends the launched event again.
    running.clock->now = rig.clock->now + 4000;
    MarketingPersistanceDataService(std::shared_ptr<IMarketingService>(&running.service, [](auto*) {
    })).Load(saved);
    EXPECT_TRUE(running.service.IsActive());
    EXPECT_EQ(running.game->heard, std::vector<std::string>{"launched"});

    MarketingRig closed;
    // One second past the end, so the load clears the start time and ads and sends no event,
    // unlike an ending noticed by Tick.
    closed.clock->now = rig.clock->now + 4201;
    MarketingPersistanceDataService(std::shared_ptr<IMarketingService>(&closed.service, [](auto*) {
    })).Load(saved);
    EXPECT_FALSE(closed.service.IsActive());
    EXPECT_TRUE(closed.game->heard.empty());
    EXPECT_EQ(closed.service.AdsViewed(), 0);
    EXPECT_EQ(closed.service.LastactivationTimestamp(), 0);
    EXPECT_EQ(closed.service.ActualInvestment(), 1);
}

}  // namespace
}  // namespace salon::rules
