// The analytics start-up tasks: initialisation once per run with a resume per return from pause, and the
// launch tracking that names the user.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "data/ServerLayerRig.h"
#include "data/records/templates/ResourceStaticModel.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/World.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/TaskInitAnalytics.h"
#include "services/analytics/TaskTrackAppLaunch.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;

// WaitDependencies is called twice to stand for two runs of the task graph. Both must complete the
// task, but the provider is initialised in the first one alone.
TEST(TaskInitAnalytics, InitialisesOnceAndResumesOnEveryReturnFromPause) {
    platform::Engine engine;
    platform::DiContainer container;
    const auto analytics = std::make_shared<ae::CapturingAnalyticsProvider>();
    container.Bind<ae::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<ae::IAnalyticsProvider>(analytics));
    const auto task = engine.world().CreateGameObject("TaskInitAnalytics")->AddComponent<TaskInitAnalytics>();
    container.Inject(task);
    engine.Step(0.02f);

    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    task->WaitDependencies();  // the graph runs again (a restart)
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(analytics->initializeCount, 1);

    // Pausing must leave the resume count at i, and coming back raises it to i + 1, so two rounds
    // take it from 0 to 2.
    for (int i = 0; i < 2; ++i) {
        engine.application().SetPaused(true);
        EXPECT_EQ(analytics->resumeCount, i) << "pausing resumes nothing";
        engine.application().SetPaused(false);
    }
    EXPECT_EQ(analytics->resumeCount, 2);
    EXPECT_EQ(analytics->initializeCount, 1);
}

// Nothing is bound for IAnalyticsProvider, so injection leaves the task without one. Start-up must
// still get past the task, and the pause and return check that its pause handling copes with the
// missing provider.
TEST(TaskInitAnalytics, WithoutAProviderItStillCompletesAndIgnoresPauses) {
    platform::Engine engine;
    platform::DiContainer container;
    const auto task = engine.world().CreateGameObject("TaskInitAnalytics")->AddComponent<TaskInitAnalytics>();
    container.Inject(task);
    engine.Step(0.02f);
    task->TryStart();
    engine.application().SetPaused(true);
    engine.application().SetPaused(false);
    EXPECT_TRUE(task->IsCompleted());
}

// The server layer (static data, account record, capturing fan-out) with an attribution provider over a
// recording SDK, and a launch task injected from it.
struct LaunchRig {
    // The SDK and the provider must stay declared above the server: the server's bind callback
    // captures this and reads attribution, so the pointer has to be set before the server is
    // built.
    std::shared_ptr<platform::outside::RecordingAttributionSdk> sdk =
        std::make_shared<platform::outside::RecordingAttributionSdk>();
    std::shared_ptr<AttributionAnalyticsProvider> attribution =
        std::make_shared<AttributionAnalyticsProvider>(sdk, std::make_shared<AttributionSettings>(),
                                                       std::make_shared<AttributionCallbackObject>(),
                                                       std::make_shared<ae::AnalyticsSettings>());
    servertest::ServerLayerRig server{
        servertest::ServerLayerRig::Options{.bind = [this](platform::DiContainer& c) {
            c.Bind<AttributionAnalyticsProvider>().FromInstance(attribution);
        }}};
    platform::Ref<TaskTrackAppLaunch> task;

    LaunchRig() {
        // Two resources are known to the static data, but the user is given an amount for coins
        // alone. That leaves gems as the case of a resource without a balance.
        for (const char* id : {"coins", "gems"}) {
            auto resource = std::make_shared<data::records::templates::ResourceStaticModel>();
            resource->id = id;
            server.StaticData()->SetResource(id, resource);
        }
        server.User()->SetResources({{"coins", 250}});
        const auto component =
            server.engine.world().CreateGameObject("TaskTrackAppLaunch")->AddComponent<TaskTrackAppLaunch>();
        // Injection comes after the static data and the user are filled, so the task starts from a
        // complete record.
        server.container->Inject(component);
        task = component;
    }
};

// Unlike the initialisation task, this one repeats its work on each run: two runs name the stored
// user twice. Naming the user is not an event, so the captured event list stays empty.
TEST(TaskTrackAppLaunch, NamesTheStoredUserToTheAnalyticsOnEveryRun) {
    LaunchRig rig;
    rig.server.StaticData()->SetLocalUserId("u-42");
    rig.task->WaitDependencies();
    EXPECT_TRUE(rig.task->IsCompleted());
    rig.task->WaitDependencies();
    EXPECT_EQ(rig.server.analytics->userIds, (std::vector<std::string>{"u-42", "u-42"}));
    EXPECT_TRUE(rig.server.analytics->events.empty());
}

TEST(TaskTrackAppLaunch, TheFirstSessionOfTheDayBuildsASessionEventThatLeavesNothing) {
    LaunchRig rig;
    rig.server.User()->isfirstSessionOfDay = true;
    // The event is built directly, because running the task leaves no record of it that could be
    // checked.
    const auto event = rig.task->BuildSessionEvent();
    EXPECT_EQ(event.Name, "SESSION");
    EXPECT_EQ(event.Value, 0.0f);
    EXPECT_FALSE(event.Categories.has_value());
    // There is one parameter per resource in the static data, with the amount as text; the
    // resource the user does not hold is reported as "0" and not left out.
    EXPECT_EQ(event.Parameters, (std::map<std::string, std::string>{{"coins", "250"}, {"gems", "0"}}));

    // Now the whole task runs with the first-session flag set. It must complete, while both the
    // attribution SDK's log and the fan-out stay empty.
    rig.task->TryStart();
    EXPECT_TRUE(rig.task->IsCompleted());
    EXPECT_TRUE(rig.sdk->log.Calls().empty()) << "the attribution provider takes no design events";
    EXPECT_TRUE(rig.server.analytics->events.empty()) << "the fan-out is not told";
}

}  // namespace
}  // namespace services::analytics
