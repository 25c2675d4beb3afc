/*
 * Checks the life of a video booster from its first wait to the offer, the claim or the dismissal,
 * without a game behind it. One fake object plays the ports the booster system asks for and feeds
 * the model scripted numbers in place of random ones, so delays and rewards can be worked out by
 * hand. A rig joins that fake to a real system, and the tests move time on with Tick. View calls
 * and events land in one shared list, which is how their order is checked. The last test instead
 * installs the module into containers and resolves from them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallVipGemsClaim.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterSystem.h"
#include "salon/rules/wiring/VideoBoosterModuleInstaller.h"

namespace salon::rules {
namespace {

using eStatus = VideoBoosterModel::eStatus;

// One object is both listener and view, so a single list keeps view calls and events in their true
// relative order; two lists could not tell whether hide came before claimed.
struct BoosterHeard : Secondary::IVideoBoosterEventsListener, Secondary::IVideoBoosterView {
    std::vector<std::string> lines;
    void OnVideoBoosterAvailable(VideoBoosterController&) override { lines.push_back("available"); }
    void OnVideoBoosterClaimed(VideoBoosterController&) override { lines.push_back("claimed"); }
    void OnVideoBoosterDismissed(VideoBoosterController&) override { lines.push_back("dismissed"); }
    void Show() override { lines.push_back("show"); }
    void Hide() override { lines.push_back("hide"); }
};

// The game's booster: offered while `ready`, its claim pays the model's reward as it then stands.
struct GemsBooster : VideoBoosterController {
    using VideoBoosterController::VideoBoosterController;
    bool ready = true;
    // Adds up over claims, so a second payout would show as a larger sum.
    float paid = 0;
    bool CanBecomeAvailableInternal() const override { return ready; }
    void ClaimInternal() override { paid += GetRewardAmount(); }
    float GetRewardAmount() const override {
        // The downcast is unchecked: it holds because the factory in Game makes no other kind of
        // model.
        return static_cast<const VeskoVideoBoosterModel&>(*model_).GetAmount();
    }
};

// The game's ports; draws come from a script, in order (percent, then the point in the tier).
struct Game : Secondary::IVideoBoosterControllerFactory,
              Secondary::IVideoBoosterModelFactory,
              Secondary::IVideoBoosterStaticModelsService,
              Secondary::IVideoBoosterViewProvider {
    std::map<std::string, std::shared_ptr<const VideoBoosterStaticModel>> records;
    // A roll uses two numbers, so four cover the roll at creation and the one made at the claim or
    // dismissal.
    std::deque<float> draws;
    std::shared_ptr<BoosterHeard> heard = std::make_shared<BoosterHeard>();

    std::shared_ptr<VideoBoosterController> Create(std::shared_ptr<VideoBoosterModel> model) override {
        return std::make_shared<GemsBooster>(std::move(model), heard);
    }
    std::shared_ptr<VideoBoosterModel> Create(
        std::shared_ptr<const VideoBoosterStaticModel> record) override {
        // A record of another type would cast to null here; Add stores only the Vesko type. The
        // lambda ignores the range it is given and returns the script's number as it stands, so a
        // percent is written as 0 to 100 and a point as 0 to 1. It captures this, so Game has to
        // outlive the models it makes.
        return std::make_shared<VeskoVideoBoosterModel>(
            std::dynamic_pointer_cast<const VeskoVideoBoosterStaticModel>(record), [this](float, float) {
                // An exhausted script keeps giving 0, which is the first tier at its lowest value:
                // with the GEMS record, a 10 s wait and a reward of 1.
                const float next = draws.empty() ? 0.0f : draws.front();
                if (!draws.empty()) draws.pop_front();
                return next;
            });
    }
    std::vector<std::string> BoosterIds() const override {
        std::vector<std::string> ids;
        for (const auto& [id, record] : records) ids.push_back(id);
        return ids;
    }
    std::shared_ptr<const VideoBoosterStaticModel> Find(const std::string& id) const override {
        const auto found = records.find(id);
        return found == records.end() ? nullptr : found->second;
    }
    std::shared_ptr<Secondary::IVideoBoosterView> GetView(const std::string&) override { return heard; }

    // The wait and amount lists run in parallel, indexed by tier. The probabilities may be
    // shorter: {100} can reach tier 0 alone, and an empty list leaves no tier to pick.
    void Add(const std::string& id, std::vector<float> probabilities) {
        auto record = std::make_shared<VeskoVideoBoosterStaticModel>();
        record->id = id;
        record->type = "HARD_CURRENCY";
        record->probabilities = std::move(probabilities);
        record->minWaitTime = {10, 60, 200};
        record->maxWaitTime = {20, 120, 300};
        record->minAmount = {1, 100, 500};
        record->maxAmount = {2, 200, 900};
        record->maxInactiveTime = 30;
        records[id] = record;
    }
};

// Members initialise in declaration order, so game must stay above system, which takes it four
// times, once per port. The constructor body runs after both.
struct BoosterRig {
    BoosterRig() {
        game->Add("GEMS", {50, 30, 20});
        system.Initialize();
    }
    // The script must be loaded first, since creation uses its first two numbers; assign also
    // drops leftovers of an earlier script. The result is dereferenced at once, so the id must be
    // one that yields a booster, and the reference is good only while the system holds that
    // controller.
    GemsBooster& Create(std::vector<float> draws) {
        game->draws.assign(draws.begin(), draws.end());
        return static_cast<GemsBooster&>(*system.CreateVideoBooster("GEMS"));
    }
    std::shared_ptr<Game> game = std::make_shared<Game>();
    VideoBoosterSystem system{{game, game, game, game}};
};

TEST(VeskoVideoBoosterModel, TheDrawPicksTheFirstTierWhoseRunningSumReachesIt) {
    struct Case {
        std::vector<float> probabilities;
        float draw;
        int tier;
    };
    // With {50, 30, 20} the running sums are 50, 80 and 100. A draw equal to a sum stays in that
    // tier, so 50 gives 0 and 50.5 gives 1. {10, 10} sums to 20, and a draw of 70 beyond it falls
    // to the last tier. An empty list gives -1.
    const std::vector<Case> cases = {
        {{50, 30, 20}, 0, 0},  {{50, 30, 20}, 50, 0}, {{50, 30, 20}, 50.5f, 1},
        {{50, 30, 20}, 80, 1}, {{50, 30, 20}, 81, 2}, {{10, 10}, 70, 1},
        {{}, 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(VeskoVideoBoosterModel::TierFor(c.probabilities, c.draw), c.tier);
    }
}

TEST(VideoBoosterSystem, ABoosterWaitsItsTierDelayThenIsOfferedAndClaimedForTheMatchingReward) {
    BoosterRig rig;
    // 60 is past the first sum, 50, and within the second, 80, so it picks tier 1; 0.25 then gives
    // 60 + 0.25 * 60 = 75 s. The two zeros are left for the claim.
    auto& booster = rig.Create({60, 0.25f, 0, 0});
    EXPECT_FLOAT_EQ(booster.Model()->Delay, 75) << "tier 1 waits 60..120";
    rig.system.Tick(74);
    EXPECT_EQ(booster.Model()->status, eStatus::NONE);
    rig.system.Tick(1);
    EXPECT_EQ(booster.Model()->status, eStatus::AVAILABLE);
    rig.system.Tick(1000);
    EXPECT_EQ(booster.Model()->status, eStatus::AVAILABLE) << "an offered booster never times out here";

    EXPECT_FLOAT_EQ(booster.GetRewardAmount(), 125) << "the same point in the tier: 100..200 at 0.25";
    // The 125 read above is gone by the time the hook asks for the amount: the draws 0 and 0 have
    // made it 1 + 0 * (2 - 1) = 1.
    booster.Claim();
    EXPECT_FLOAT_EQ(booster.paid, 1) << "the claim hook runs after the next wait is drawn: tier 0 at 0";
    EXPECT_EQ(rig.game->heard->lines, (std::vector<std::string>{"show", "available", "hide", "claimed"}));
    booster.Claim();
    EXPECT_EQ(rig.game->heard->lines.size(), 4u) << "a claim needs an available booster";
    EXPECT_FLOAT_EQ(booster.Model()->Delay, 10) << "the claim drew a new wait: tier 0 at 0";
}

TEST(VideoBoosterSystem, ABoosterThatCanNeverShowIsDismissedOnceAfterItsInactiveTime) {
    BoosterRig rig;
    // 99 is past the sums 50 and 80, so the roll after the dismissal lands in tier 2, where point
    // 1 gives 200 + 1 * 100 = 300 s.
    auto& booster = rig.Create({60, 0.25f, 99, 1});
    booster.ready = false;
    rig.system.Tick(104);
    EXPECT_EQ(booster.Model()->status, eStatus::NONE);
    rig.system.Tick(1);
    EXPECT_EQ(booster.Model()->status, eStatus::DISMISSED) << "75 s delay + 30 s inactive";
    // The booster was never offered, so no show or available comes first, yet the view is still
    // told to hide.
    EXPECT_EQ(rig.game->heard->lines, (std::vector<std::string>{"hide", "dismissed"}));
    EXPECT_FLOAT_EQ(booster.Model()->Delay, 300) << "a new wait drawn: tier 2 at 1";
    booster.Dismiss();
    rig.system.Tick(1);
    EXPECT_EQ(rig.game->heard->lines.size(), 2u) << "dismissed once";

    // Copied before the removal, because the booster reference may dangle once the system lets go
    // of its controller.
    const auto model = booster.Model();
    rig.system.RemoveVideoBooster(rig.system.VideoBoosterControllers().front());
    EXPECT_TRUE(rig.system.VideoBoosterControllers().empty());
    EXPECT_EQ(model->status, eStatus::NONE);
    EXPECT_FLOAT_EQ(model->timeElapsed, 0);
}

TEST(VideoBoosterSystem, RecordsWithoutTiersOrUnknownIdsMakeNoBooster) {
    BoosterRig rig;
    // Added after Initialize has run, so the record is looked up when the booster is asked for;
    // the capture opened next sees the message of that call.
    rig.game->Add("EMPTY", {});
    platform::LogCapture log;
    EXPECT_EQ(rig.system.CreateVideoBooster("EMPTY"), nullptr);
    EXPECT_EQ(rig.system.CreateVideoBooster("NONE"), nullptr);
    EXPECT_TRUE(rig.system.VideoBoosterControllers().empty());
    EXPECT_EQ(log.Count("#VideoBoosters# Booster EMPTY has no probabilities; it is skipped."), 1);
}

TEST(VideoBoosterModuleInstaller, BindsTheSystemAndTheGemCallsInEveryContainerThatLacksThem) {
    using data::calls::CallCalculateVipGems;
    using data::calls::CallVipGemsClaim;
    const auto game = std::make_shared<Game>();
    const auto bindPorts = [&](platform::DiContainer& c) {
        c.Bind<data::server::CallFactory>().AsSingle();
        c.Bind<Secondary::IVideoBoosterControllerFactory>().FromInstance(
            std::static_pointer_cast<Secondary::IVideoBoosterControllerFactory>(game));
        c.Bind<Secondary::IVideoBoosterModelFactory>().FromInstance(
            std::static_pointer_cast<Secondary::IVideoBoosterModelFactory>(game));
        c.Bind<Secondary::IVideoBoosterStaticModelsService>().FromInstance(
            std::static_pointer_cast<Secondary::IVideoBoosterStaticModelsService>(game));
    };
    // Opened before the first install, so the error count at the end covers all three containers.
    platform::LogCapture log;
    VideoBoosterModuleInstaller installer;
    platform::DiContainer parent;
    bindPorts(parent);
    parent.Install(installer);
    parent.Finalize();
    // Added after Finalize: the wiring needs no records, and the system finds this one when asked
    // to create it. With no script the draw is 0, which lies within the single tier of 100.
    game->Add("GEMS", {100});
    ASSERT_NE(parent.Resolve<IVideoBoosterSystem>(), nullptr);
    EXPECT_NE(parent.Resolve<IVideoBoosterSystem>()->CreateVideoBooster("GEMS"), nullptr);
    ASSERT_NE(parent.TryResolve<CallCalculateVipGems::Factory>(), nullptr);

    // A scene below it reuses the parent's factories; a container built afresh, as after a restart, gets
    // its own.
    platform::DiContainer scene(&parent);
    scene.Install(installer);
    scene.Finalize();
    EXPECT_EQ(scene.TryResolve<CallCalculateVipGems::Factory>(),
              parent.TryResolve<CallCalculateVipGems::Factory>());
    platform::DiContainer restarted;
    bindPorts(restarted);
    restarted.Install(installer);
    restarted.Finalize();
    EXPECT_NE(restarted.TryResolve<CallVipGemsClaim::Factory>(), nullptr);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace salon::rules
