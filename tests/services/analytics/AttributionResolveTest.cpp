/*
 * Tests the routine that asks the server at intervals to resolve a player's attribution, until a
 * campaign is known or a time budget is spent, together with the installer that binds it and the
 * task that starts it. The rig prepares the user, the budget and the server's replies but leaves
 * the routine stopped, so a test can still change state before calling Initialize. Time then
 * passes only through SendTimes, which steps the engine one second per frame, and the tests
 * compare the requests that reached the route.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/records/quests/StatisticsDynamicModel.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/AttributionResolveSystem.h"
#include "services/analytics/TaskAttributionResolve.h"
#include "services/wiring/AttributionResolveInstaller.h"

namespace services::analytics {
namespace {

constexpr const char* kRoute = "User/ResolveAttribution";

// The server layer with a live system on its own object; the server answers every request with `reply`.
struct AttributionResolveRig {
    servertest::ServerLayerRig server;
    std::shared_ptr<platform::outside::RecordingAttributionSdk> sdk =
        std::make_shared<platform::outside::RecordingAttributionSdk>();
    std::shared_ptr<AttributionAnalyticsProvider> provider = std::make_shared<AttributionAnalyticsProvider>(
        sdk, std::make_shared<AttributionSettings>(), std::make_shared<AttributionCallbackObject>(),
        std::make_shared<core::analytics_events::AnalyticsSettings>());
    platform::Ref<AttributionResolveSystem> system;

    // Leaves the game variable unset when the budget is nullopt; otherwise the number is stored
    // before the system exists. Initialize is left to the test.
    explicit AttributionResolveRig(std::optional<std::int64_t> budget,
                                   std::string reply = R"({"result":1})") {
        server.settings->set_session("S-1");
        sdk->attributionId = "af-1";
        if (budget) {
            // The value travels as JSON text under a "long" type, so a budget of 300 is written as
            // "value":"300".
            const std::string variables =
                R"({"gameVariables":{"try_to_attribute":{"name":"try_to_attribute",)"
                R"("type":"long","value":")" +
                std::to_string(*budget) + R"("}}})";
            EXPECT_TRUE(server.json->PopulateObject(variables, *server.DynamicData()));
        }
        // Twenty replies cover the longest case here: a budget of 300 s makes 300 / 30 = 10
        // attempts.
        for (int i = 0; i < 20; ++i) server.Reply(kRoute, reply);
        system =
            server.engine.world().CreateGameObject("Attribution")->AddComponent<AttributionResolveSystem>();
        system->InjectDependencies(server.User(), server.DynamicData(), server.Factory(), provider);
    }

    int Sent() const { return static_cast<int>(server.SentTo(kRoute).size()); }

    // Engine time (whole seconds, one frame each) at which each request went out. The attempt made outside
    // a frame (at 0 s) is queued and leaves in the call engine's next send pass, at 2 s.
    std::vector<int> SendTimes(int seconds) {
        std::vector<int> times;
        // Counting starts from zero in each call, so requests sent before the call are listed at
        // its first step. The returned times are therefore exact for the first call on a rig;
        // later calls serve to let time pass, with Sent() giving the total.
        int seen = 0;
        for (int s = 0; s < seconds; ++s) {
            server.engine.Step(1.0f);
            for (; seen < Sent(); ++seen) times.push_back(static_cast<int>(server.engine.clock().time()));
        }
        return times;
    }
};

// An attempt is made at 0 s and then every 30 s while budget remains. A budget of 45 allows
// attempts at 0 and 30 and then waits out the last 15 s; zero or a negative budget allows none.
// The attempt at 0 s shows up as 2.
TEST(AttributionResolveSystem, SpendsTheBudgetInThirtySecondSteps) {
    struct Case {
        std::int64_t budget;
        std::vector<int> times;
    };
    for (const Case& c : {Case{300, {2, 30, 60, 90, 120, 150, 180, 210, 240, 270}}, Case{45, {2, 30}},
                          Case{30, {2}}, Case{0, {}}, Case{-30, {}}}) {
        SCOPED_TRACE(c.budget);
        AttributionResolveRig rig(c.budget);
        rig.system->Initialize();
        // Stops one second short of the budget, for example 44 steps for 45, so the routine must
        // still be running although its last request has gone. Without a budget a single step is
        // enough to see that nothing starts.
        EXPECT_EQ(rig.SendTimes(c.budget > 0 ? static_cast<int>(c.budget) - 1 : 1), c.times);
        EXPECT_EQ(rig.system->IsRunning(), c.budget > 0) << "still waiting out the last step";
        // Sixty more seconds go past the end of the budget, and the request count must not grow.
        rig.SendTimes(60);
        EXPECT_FALSE(rig.system->IsRunning());
        EXPECT_EQ(rig.Sent(), static_cast<int>(c.times.size()));
    }
}

TEST(AttributionResolveSystem, SendsTheAttributionIdAndAsksForTheTest) {
    // A budget of 30 allows exactly one attempt, so the single request can be checked field by
    // field.
    AttributionResolveRig rig(30);
    rig.system->Initialize();
    rig.SendTimes(2);
    const auto sent = rig.server.ParametersSentTo(kRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["session"], "S-1");
    EXPECT_EQ(sent[0]["appsflyer_id"], "af-1");
    EXPECT_EQ(sent[0]["resolve_test_ab"], 1);
}

// An attempt without an id still costs its 30 s. A budget of 90 gives attempts at 0, 30 and 60;
// the id appears at 45, so one request goes out, and after 105 s the routine has ended.
TEST(AttributionResolveSystem, AnEmptyIdSendsNothingButUsesTheBudget) {
    AttributionResolveRig rig(90);
    rig.sdk->attributionId = "";
    rig.system->Initialize();
    rig.SendTimes(45);  // the attempts at 0 and 30 s find no id
    EXPECT_EQ(rig.Sent(), 0);
    rig.sdk->attributionId = "af-2";
    rig.SendTimes(60);
    EXPECT_EQ(rig.Sent(), 1) << "only the attempt at 60 s is left";
    EXPECT_FALSE(rig.system->IsRunning());
}

// A campaign ends the routine whether it is there before the first attempt or arrives with a
// reply.
TEST(AttributionResolveSystem, AKnownCampaignEndsTheRoutine) {
    {
        SCOPED_TRACE("campaign at start");
        AttributionResolveRig rig(300);
        rig.server.User()->Campaign = "spring";
        rig.system->Initialize();
        rig.SendTimes(5);
        EXPECT_EQ(rig.Sent(), 0);
        EXPECT_FALSE(rig.system->IsRunning());
    }
    {
        SCOPED_TRACE("an empty campaign counts as none");
        AttributionResolveRig rig(30);
        rig.server.User()->Campaign = "";
        rig.system->Initialize();
        rig.SendTimes(5);
        EXPECT_EQ(rig.Sent(), 1);
    }
    {
        SCOPED_TRACE("the reply brings the campaign");
        // The reply's player block is applied to the user model. In 100 s the budget of 300 would
        // allow further attempts at 30, 60 and 90, so a count of one shows that the stored
        // campaign stopped them.
        AttributionResolveRig rig(300, R"({"result":1,"player":{"campaign":"spring"}})");
        rig.system->Initialize();
        rig.SendTimes(100);
        EXPECT_EQ(rig.Sent(), 1);
        EXPECT_EQ(rig.server.User()->Campaign, "spring");
        EXPECT_FALSE(rig.system->IsRunning());
    }
}

// The first run attempts at 0 and 30 s. Restarting at 40 gives attempts at 40 and 70, which makes
// four, and restarting at 80 adds a fifth before EndRoutine cancels the rest.
TEST(AttributionResolveSystem, InitializeRestartsWithTheBudgetReadAfreshAndEndRoutineStops) {
    AttributionResolveRig rig(60);
    rig.system->Initialize();
    rig.SendTimes(40);
    EXPECT_EQ(rig.Sent(), 2);
    rig.system->Initialize();  // a full budget again: attempts now and 30 s later
    rig.SendTimes(40);
    EXPECT_EQ(rig.Sent(), 4);
    rig.system->Initialize();
    rig.SendTimes(2);
    rig.system->EndRoutine();
    EXPECT_FALSE(rig.system->IsRunning());
    rig.SendTimes(60);
    EXPECT_EQ(rig.Sent(), 5);
}

TEST(AttributionResolveInstaller, BindsTheSceneSystem) {
    AttributionResolveRig rig(30);
    wiring::AttributionResolveInstaller installer;
    installer.attributionSystem = platform::RefTo<AttributionResolveSystem>(*rig.system);
    // A scene container is built over the server's container. The installer must bind the
    // component that already exists, so resolving it gives back the rig's own system.
    platform::DiContainer scene(rig.server.container.get());
    scene.Install(installer);
    scene.Finalize();
    EXPECT_EQ(scene.Resolve<AttributionResolveSystem>(), rig.system);
}

// A missing session count is treated like zero and starts the routine; 1 and 7 do not. The task
// completes inside TryStart in all four cases, so nothing after it waits for the attribution
// reply.
TEST(TaskAttributionResolve, StartsOnlyInTheFirstSessionAndCompletesAtOnce) {
    struct Case {
        std::optional<int> sessions;
        bool starts;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{7, false}}) {
        SCOPED_TRACE(c.sessions.value_or(-1));
        AttributionResolveRig rig(300);
        // Leaves the statistic out altogether for nullopt, which is a different case from a stored
        // zero.
        if (c.sessions) {
            auto statistic = std::make_shared<data::records::quests::StatisticsDynamicModel>();
            statistic->id = "NUM_SESSIONS";
            statistic->int_value = *c.sessions;
            rig.server.DynamicData()->SetStatistic("NUM_SESSIONS", statistic);
        }
        const auto task =
            rig.server.engine.world().CreateGameObject("Task")->AddComponent<TaskAttributionResolve>().Get();
        // The fields are set by hand, as this task does not go through a container here.
        task->attributionSystem = rig.system;
        task->gameDynamicModel = rig.server.DynamicData();
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(rig.system->IsRunning(), c.starts);
        rig.SendTimes(2);
        EXPECT_EQ(rig.Sent(), c.starts ? 1 : 0);
    }
}

}  // namespace
}  // namespace services::analytics
