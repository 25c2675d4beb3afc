// The advertising start-up tasks: the tracking task's status read and its answer to the tracking request,
// and the ad network's integration check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/World.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/outside/ScriptedConsentSdk.h"
#include "services/video/CallAdvertisingTrackingRequest.h"
#include "services/video/IdfaSystem.h"
#include "services/video/TaskIDFATracking.h"
#include "services/video/TaskTestAdNetworkIntegration.h"

namespace services::video {
namespace {

namespace outside = platform::outside;

// Supplies an engine and a container with the SDK doubles already bound, and keeps the same
// pointers so that a test can script them and read their counters.
struct TrackingRig {
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<outside::ScriptedConsentSdk> consent = std::make_shared<outside::ScriptedConsentSdk>();
    std::shared_ptr<outside::ScriptedAdNetworkSdk> adNetwork =
        std::make_shared<outside::ScriptedAdNetworkSdk>();
    std::shared_ptr<IdfaSystem> idfa = std::make_shared<IdfaSystem>();

    TrackingRig() {
        container.Bind<outside::IConsentSdk>().FromInstance(consent);
        container.Bind<outside::IAdNetworkSdk>().FromInstance(adNetwork);
        container.Bind<IdfaSystem>().FromInstance(idfa);
    }

    // Adds the component to an object named after its type, then injects it. Injection comes after
    // the component exists, so a test must not start a task that it made in any other way without
    // injecting it first. The temporary T() is there only to ask for the name.
    template <class T>
    platform::Ref<T> NewTask() {
        const auto task = engine.world().CreateGameObject(T().TypeName())->template AddComponent<T>();
        container.Inject(task);
        return task;
    }
};

TEST(TaskIDFATracking, ReadsTheConsentStatusAndCompletes) {
    TrackingRig rig;
    // A status of Required must not hold the task up: it reads the value and completes without
    // waiting for an answer.
    rig.consent->status = outside::ConsentStatus::Required;
    const auto task = rig.NewTask<TaskIDFATracking>();
    task->TryStart();
    EXPECT_TRUE(task->IsCompleted());
    // Exactly one read, so the task neither skips the status nor polls it.
    EXPECT_EQ(rig.consent->statusReads, 1);
}

TEST(TaskIDFATracking, ATrackingAnswerCompletesWithOrWithoutTheMenu) {
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        TrackingRig rig;
        const auto task = rig.NewTask<TaskIDFATracking>();
        CallAdvertisingTrackingRequest call;
        call.isEnabled = enabled;
        call.showPrevious = true;
        // The answer is filled in by hand and given directly to the handler, so no server or
        // request is involved. With isEnabled true the menu path is taken, and it completes at
        // once because IdfaSystem continues inside the call.
        task->OnServerResponsed(call);
        EXPECT_TRUE(task->IsCompleted()) << "the menu continues at once";
    }
}

// The tracking request goes to its route with no parameters of its own, and its answer is read into it.
TEST(CallAdvertisingTrackingRequest, SendsItsRouteAndReadsTheAnswerIntoItself) {
    const auto call = std::make_shared<CallAdvertisingTrackingRequest>();
    // Called by hand because the test makes the request itself and no container injects it.
    call->OnInjected();
    EXPECT_EQ(call->command(), "Config/AdvertisingTrackingRequest");
    EXPECT_TRUE(call->callParameters.empty());
    const core::json::JsonSystem json(nullptr);
    // The reply uses snake case names, so show_previous has to land in showPrevious and is_enabled
    // in isEnabled. Both are sent as true to be told apart from flags left at false.
    ASSERT_TRUE(call->PopulateReply(json, R"({"result":1,"show_previous":true,"is_enabled":true})"));
    EXPECT_EQ(call->result, 1);
    EXPECT_TRUE(call->showPrevious);
    EXPECT_TRUE(call->isEnabled);
}

TEST(TaskTestAdNetworkIntegration, CompletesAtOnceAndChecksOnlyWhenAsked) {
    TrackingRig rig;
    const auto task = rig.NewTask<TaskTestAdNetworkIntegration>();
    task->TryStart();
    EXPECT_TRUE(task->IsCompleted());
    // Starting the task completes it without a single SDK call; the integration check runs only
    // through the explicit call below.
    EXPECT_TRUE(rig.adNetwork->log.Calls().empty());
    task->PerformIntegrationTest();
    EXPECT_EQ(rig.adNetwork->log.Texts(), std::vector<std::string>{"ValidateIntegration"});
}

}  // namespace
}  // namespace services::video
