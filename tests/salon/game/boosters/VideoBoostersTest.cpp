// The salon's video boosters over the booster rules: one booster alive and replaced by another id, the
// kinds' conditions and rewards, the drone gems' claim behind the popups, and the listener's hand-offs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/routines/TaskRunner.h"
#include "platform/values/Random.h"
#include "salon/game/boosters/BoosterTestDoubles.h"
#include "salon/game/boosters/MoreClientsVideoBoosterController.h"
#include "salon/game/boosters/SoftCurrencyVideoBoosterController.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/game/boosters/VideoBoosterControllerFactory.h"
#include "salon/game/boosters/VideoBoosterEventsListener.h"
#include "salon/game/boosters/VideoBoosterModelFactory.h"
#include "salon/game/boosters/VideoBoosterStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/offers/boosters/VideoBoosterSystem.h"

namespace salon::game::boosters {
namespace {

using namespace boostertest;
using rules::VeskoVideoBoosterStaticModel;
using eStatus = rules::VideoBoosterModel::eStatus;

// One tier: the amount is exactly `amount`, the wait exactly `wait` seconds.
std::shared_ptr<VeskoVideoBoosterStaticModel> Record(const std::string& id, const std::string& type,
                                                     float amount = 1, float wait = 10) {
    auto record = std::make_shared<VeskoVideoBoosterStaticModel>();
    record->id = id;
    record->type = type;
    record->icon = "icon_" + id;
    // A single tier holding the whole weight, with equal minimum and maximum below, leaves nothing
    // to chance: the seed can change which record is picked but not its amount or wait.
    record->probabilities = {100};
    record->minAmount = record->maxAmount = {amount};
    record->minWaitTime = record->maxWaitTime = {wait};
    record->maxInactiveTime = 5;
    return record;
}

// The booster rules over the salon's ports, with stand-ins for what the boosters reach.
struct BoostersRig {
    explicit BoostersRig(std::vector<std::shared_ptr<VeskoVideoBoosterStaticModel>> records,
                         unsigned seed = 1) {
        // Keyed by id, so of two records with the same id the later one would replace the earlier.
        for (const auto& record : records) data->boosters[record->id] = record;
        const auto staticModels = std::make_shared<VideoBoosterStaticModelsService>(data);
        // The listener needs the service and the system, which in turn are built after it. The
        // ports are therefore functions that read the rig's members when called, and they are
        // still null at this point. They capture this, so the rig has to stay at the same address
        // for as long as they are used.
        listener = std::make_shared<VideoBoosterEventsListener>(
            VideoBoosterEventsListener::Ports{.screens = [this] { return screens; },
                                              .boosterService = [this] { return service; },
                                              .boosterSystem = [this] { return system; },
                                              .analytics = analyticsService});
        rules::VideoBoosterSystemPorts ports;
        // The factory gets a function too, and Services() reads the members at the time of that
        // call.
        ports.controllerFactory =
            std::make_shared<VideoBoosterControllerFactory>([this] { return Services(); });
        ports.modelFactory = std::make_shared<VideoBoosterModelFactory>();
        ports.staticModels = staticModels;
        // Has to come before the service, which takes the finished pointer and not a function.
        system = std::make_shared<rules::VideoBoosterSystem>(std::move(ports));
        service = std::make_shared<VeskoVideoBoosterService>(system, staticModels,
                                                             std::make_shared<platform::Random>(seed));
    }

    // Mixes two kinds of hand-over: shared pointers copied when this runs, and functions that look
    // at the rig on each call. Replacing bestDay or vipGems as a whole would not reach services
    // handed out earlier, whereas changing their fields, or chairs, does.
    VideoBoosterServices Services() {
        VideoBoosterServices s;
        s.eventsListener = listener;
        s.financialSummary = bestDay;
        s.vipGems = vipGems;
        s.tasks = tasks;
        s.employeeCapacity = [this] { return chairs; };
        // No client is made; the engine time of each request is kept so a test can check both
        // number and spacing.
        s.spawnClient = [this] { spawnedAt.push_back(engine.clock().time()); };
        s.popups = [this] { return popups; };
        s.screens = [this] { return screens; };
        // Hands out a raw pointer; the rig keeps the ownership.
        s.effects = [this] { return effects.get(); };
        return s;
    }

    [[nodiscard]] std::vector<std::string> LiveIds() const {
        std::vector<std::string> ids;
        for (const auto& booster : system->VideoBoosterControllers())
            ids.push_back(booster->StaticModel()->id);
        return ids;
    }
    // Null both when no booster is alive and when there are several, so a test that asserts on the
    // result also checks the count.
    [[nodiscard]] std::shared_ptr<rules::VideoBoosterController> Only() const {
        return system->VideoBoosterControllers().size() == 1 ? system->VideoBoosterControllers().front()
                                                             : nullptr;
    }

    // Declared before tasks, whose initializer uses the engine's routines. Members are destroyed
    // in reverse order, so the engine also outlives the rig's own hold on the task runner.
    platform::Engine engine;
    std::shared_ptr<platform::TaskRunner> tasks =
        std::make_shared<platform::TaskRunner>(engine.routines(), "Boosters");
    std::shared_ptr<VeskoGameStaticModel> data = std::make_shared<VeskoGameStaticModel>();
    std::shared_ptr<BestDay> bestDay = std::make_shared<BestDay>();
    std::shared_ptr<VipGems> vipGems = std::make_shared<VipGems>();
    std::shared_ptr<Popups> popups = std::make_shared<Popups>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<VeskoBoosterAnalyticsService> analyticsService =
        std::make_shared<VeskoBoosterAnalyticsService>(analytics);
    // Nullopt stands for a capacity that cannot be told, which is a different case from zero
    // chairs.
    std::optional<int> chairs = 1;
    std::vector<double> spawnedAt;
    // These three are filled in the constructor body, in this order.
    std::shared_ptr<VideoBoosterEventsListener> listener;
    std::shared_ptr<rules::VideoBoosterSystem> system;
    std::shared_ptr<VeskoVideoBoosterService> service;
};

TEST(VideoBoosterReplacement, WithTwoRecordsEachClaimOrDismissalBringsTheOtherOne) {
    // With two records a random pick could miss the old id by luck; four seeds of twelve rounds
    // each make that very unlikely.
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        BoostersRig rig({Record("A", "REPUTATION_CURRENCY"), Record("B", "MORE_CLIENTS")}, seed);
        ASSERT_TRUE(rig.service->ActivateNewBooster());
        for (int round = 0; round < 12; ++round) {
            // Holding the shared pointer keeps the old booster's model readable after the system
            // has dropped it.
            const auto booster = rig.Only();
            ASSERT_TRUE(booster);
            const std::string before = booster->StaticModel()->id;
            // Even rounds claim and odd rounds dismiss, so both ways out are tried six times per
            // seed.
            if (round % 2 == 0) {
                // Sets the status directly instead of ticking through the ten-second wait.
                booster->SetAsAvailable();
                booster->Claim();
            } else {
                booster->Dismiss();
            }
            ASSERT_EQ(rig.LiveIds().size(), 1u) << "one booster stays alive";
            EXPECT_NE(rig.LiveIds().front(), before) << "round " << round;
            EXPECT_EQ(booster->Model()->status, eStatus::NONE) << "the old booster was reset and removed";
        }
    }
}

TEST(VideoBoosterReplacement, WithNoIdLeftNothingIsCreatedAndOneLineIsLogged) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<VeskoVideoBoosterStaticModel>> records;
    };
    for (const Case& c :
         {Case{"single record", {Record("A", "REPUTATION_CURRENCY")}},
          Case{"every id live", {Record("A", "REPUTATION_CURRENCY"), Record("B", "MORE_CLIENTS")}}}) {
        SCOPED_TRACE(c.name);
        BoostersRig rig(c.records);
        // Activating does not remove a live booster, so one call per record brings every id alive
        // and leaves none for the next call.
        for (std::size_t i = 0; i < c.records.size(); ++i) ASSERT_TRUE(rig.service->ActivateNewBooster());
        const auto live = rig.LiveIds();
        // Created after the set-up calls, so the count below covers just the refused activation.
        platform::LogCapture log;
        EXPECT_FALSE(rig.service->ActivateNewBooster());
        EXPECT_EQ(rig.LiveIds(), live);
        EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
        EXPECT_TRUE(log.ContainsSubstring("no new booster is created"));
    }
}

TEST(VideoBoosterReplacement, ASingleRecordComesBackOnceItsBoosterHasGone) {
    BoostersRig rig({Record("A", "REPUTATION_CURRENCY")});
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    // Keeping this pointer stops the first booster's memory from being reused, which is what makes
    // the address comparison at the end meaningful.
    const auto first = rig.Only();
    first->Dismiss();
    // The old booster no longer blocks its id when the replacement is picked; otherwise the list
    // would be empty here.
    ASSERT_EQ(rig.LiveIds(), std::vector<std::string>{"A"});
    EXPECT_NE(rig.Only(), first) << "a new booster of the same record";
}

TEST(SoftCurrencyVideoBooster, IsNotAvailableBeforeADayWithMoneyAndPaysItsShareOfTheBestDay) {
    BoostersRig rig({Record("MONEY", "SOFT_CURRENCY", 0.25f, 10)});
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    // The cast also checks that the type text SOFT_CURRENCY led the factory to this controller;
    // any other class gives null.
    const auto booster = std::dynamic_pointer_cast<SoftCurrencyVideoBoosterController>(rig.Only());
    ASSERT_TRUE(booster);
    struct Case {
        const char* name;
        std::optional<double> moneyWon;  // none: no record day
        bool available;
    };
    // The cases share one booster and depend on their order. The first uses up the wait without a
    // record day, and the later ones change just the best day, so availability turns on the money
    // alone.
    for (const Case& c : {Case{"no record day", std::nullopt, false}, Case{"a day without money", 0.0, false},
                          Case{"a day with money", 400.0, true}}) {
        SCOPED_TRACE(c.name);
        rig.bestDay->record = nullptr;
        if (c.moneyWon) {
            rig.bestDay->record = std::make_shared<rules::DailySummary>();
            rig.bestDay->record->moneyWon = *c.moneyWon;
        }
        // 11 seconds pass the ten-second wait in the first case; the zero ticks afterwards only
        // make the booster look at its condition again.
        booster->Tick(c.moneyWon ? 0.0f : 11.0f);  // past the wait
        EXPECT_EQ(booster->Model()->status == eStatus::AVAILABLE, c.available);
    }
    // The record of the last case is still in place: 0.25 of 400 is 100.
    EXPECT_FLOAT_EQ(booster->GetRewardAmount(), 100.0f);
}

TEST(MoreClientsVideoBooster, RoundsHalfwayCountsToEvenAndSpawnsOneClientEvery0_6Seconds) {
    struct Case {
        float amount;
        std::optional<int> chairs;
        int clients;
    };
    // Clients are amount times chairs, with halves going to the even neighbour: 2.5 x 1 gives 2
    // and 3.5 x 1 gives 4, where rounding halves up would give 3 for the first. The 0.7 x 5 case
    // depends on float arithmetic: 0.7f lies slightly below 0.7, but the product rounds to exactly
    // 3.5 as a float and so gives 4, while in double it would stay below 3.5 and give 3. No chairs
    // and an unknown capacity both give 0.
    for (const Case& c : {Case{2.5f, 1, 2}, Case{3.5f, 1, 4}, Case{0.5f, 5, 2}, Case{0.7f, 5, 4},
                          Case{1.0f, 0, 0}, Case{2.0f, std::nullopt, 0}}) {
        // An unknown capacity appears as -1 in the failure message.
        SCOPED_TRACE(testing::Message() << c.amount << " x " << c.chairs.value_or(-1));
        BoostersRig rig({Record("CLIENTS", "MORE_CLIENTS", c.amount)});
        // Takes effect although the rig is already built, because the capacity is asked through a
        // function.
        rig.chairs = c.chairs;
        ASSERT_TRUE(rig.service->ActivateNewBooster());
        EXPECT_EQ(rig.Only()->GetRewardAmount(), static_cast<float>(c.clients));
    }

    // With the default single chair an amount of 3 means three clients.
    BoostersRig rig({Record("CLIENTS", "MORE_CLIENTS", 3)});
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    const auto booster = rig.Only();
    ASSERT_EQ(booster->GetRewardAmount(), 3.0f);
    booster->SetAsAvailable();
    // Read from the same clock that stamps spawnedAt, so the differences below are pure waiting
    // time.
    const double claimedAt = rig.engine.clock().time();
    booster->Claim();
    EXPECT_TRUE(rig.spawnedAt.empty()) << "the first client comes 0.6 s after the claim";
    // 150 frames of 0.02 s make 3 s. The third client is due at 1.8 s, and a wrong fourth at 2.4 s
    // would also fall inside and fail the count.
    for (int frame = 0; frame < 150; ++frame) rig.engine.Step(0.02f);
    ASSERT_EQ(rig.spawnedAt.size(), 3u);
    // Due at 0.6, 1.2 and 1.8 s. A wait can end only on a frame, so the tolerance of 0.07 s leaves
    // room for a little over three frames of accumulated delay.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(rig.spawnedAt[i] - claimedAt, 0.6 * double(i + 1), 0.07) << i;
}

TEST(HardCurrencyVideoBooster, ShowsTheServersGemsAndClaimsThemOnceThePopupHasHidden) {
    BoostersRig rig({Record("GEMS", "HARD_CURRENCY")});
    // Set before activation so that the first booster's request for its prize already fails.
    rig.vipGems->failCalculate = true;
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    EXPECT_EQ(rig.Only()->GetRewardAmount(), 0.0f) << "no prize when the server cannot be asked";
    rig.vipGems->failCalculate = false;
    rig.Only()->Dismiss();  // replaced by the same record, asked again
    const auto booster = rig.Only();
    ASSERT_TRUE(booster);
    EXPECT_EQ(booster->GetRewardAmount(), 7.0f);

    booster->SetAsAvailable();
    booster->Claim();
    EXPECT_EQ(rig.vipGems->claims, 0) << "nothing is claimed while the popup shows";
    rig.screens->HidePopup();
    EXPECT_EQ(rig.vipGems->claims, 1);
    EXPECT_EQ(rig.popups->trace, (std::vector<std::string>{"show loading", "hide loading"}));
    EXPECT_EQ(rig.effects->gemsRefreshed, 0) << "the gems fly once the loading popup has hidden";
    rig.popups->FinishHiding();
    EXPECT_EQ(rig.effects->gemsRefreshed, 1);
    // A successful claim leaves no retry behind; compare the failed claim in the next test.
    EXPECT_TRUE(rig.screens->whenHidden.empty());
}

TEST(HardCurrencyVideoBooster, AFailedClaimShowsTheConnectionErrorAndLeavesTheGemsClaimable) {
    BoostersRig rig({Record("GEMS", "HARD_CURRENCY")});
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    const auto booster = rig.Only();
    booster->SetAsAvailable();
    booster->Claim();
    // Setting this after Claim() is early enough, because the server is first asked when the
    // booster popup hides.
    rig.vipGems->failClaim = true;
    rig.screens->HidePopup();
    rig.popups->FinishHiding();
    // The trace joins the title, description, button and sheet passed to ShowError with spaces, so
    // all four are checked at once.
    EXPECT_EQ(rig.popups->trace.back(), "error UI_CONNECTION_ERROR_TITLE UI_CONNECTION_ERROR UI_RETURN UI");
    EXPECT_EQ(rig.effects->gemsRefreshed, 0) << "no gems were granted";
    // HidePopup emptied the list before running the first action, so this entry was queued anew by
    // the failure.
    ASSERT_EQ(rig.screens->whenHidden.size(), 1u) << "the claim waits for the next hide";

    // The second attempt needs no further Claim(): the next hide of the popup is enough to start
    // it.
    rig.vipGems->failClaim = false;
    rig.screens->HidePopup();
    rig.popups->FinishHiding();
    // One failed and one successful attempt.
    EXPECT_EQ(rig.vipGems->claims, 2);
    EXPECT_EQ(rig.effects->gemsRefreshed, 1);
    EXPECT_TRUE(rig.screens->whenHidden.empty());
}

TEST(VideoBoosterEventsListener, OffersAvailableBoostersAndReportsClaimsOnce) {
    // Both records have the same type, so the analytics category is the same whichever one the
    // seed picks; the id does depend on the pick and is read from the booster.
    BoostersRig rig({Record("A", "REPUTATION_CURRENCY", 1, 10), Record("B", "REPUTATION_CURRENCY", 1, 10)});
    ASSERT_TRUE(rig.service->ActivateNewBooster());
    const auto booster = rig.Only();
    // Half of the ten-second wait, so nothing may be offered yet.
    rig.system->Tick(5);
    EXPECT_TRUE(rig.screens->offered.empty());
    platform::LogCapture log;
    // Brings the total to exactly 10 seconds, which already counts as the wait being over.
    rig.system->Tick(5);
    ASSERT_EQ(rig.screens->offered.size(), 1u);
    EXPECT_EQ(rig.screens->offered.front(), booster) << "the HUD gets the live booster";
    EXPECT_TRUE(log.Contains("Booster available " + booster->StaticModel()->id));

    booster->Claim();
    EXPECT_EQ(rig.screens->claimedShown, 1);
    // Comparing the whole list also proves that becoming available sent no design event of its
    // own.
    EXPECT_EQ(rig.analytics->events, std::vector<std::string>{"VideoWatched|Boosters,REPUTATION_CURRENCY"});
    EXPECT_TRUE(log.Contains("Booster claimed " + booster->StaticModel()->id));
    // The variable still holds the first booster, although the claim has already replaced it in
    // the system; a late second claim on it must not reach the screens.
    booster->Claim();
    EXPECT_EQ(rig.screens->claimedShown, 1) << "a claimed booster is not claimed again";
}

}  // namespace
}  // namespace salon::game::boosters
