// The consent form before any ad: the order of the ads SDK set-up, the deferred information update and
// the branches that end the task.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/World.h"
#include "platform/outside/RecordingAdsIntegrationSdk.h"
#include "platform/outside/ScriptedConsentSdk.h"
#include "services/consent/TaskConsentForm.h"

namespace services::consent {
namespace {

namespace outside = platform::outside;

// A consent task in a live world with a scripted consent SDK and a recording ads SDK. Both SDKs
// are bound before the task is injected, because that is when it gets them.
struct ConsentRig {
    platform::Engine engine;
    std::shared_ptr<outside::ScriptedConsentSdk> consent = std::make_shared<outside::ScriptedConsentSdk>();
    std::shared_ptr<outside::RecordingAdsIntegrationSdk> ads =
        std::make_shared<outside::RecordingAdsIntegrationSdk>();
    platform::DiContainer container;
    platform::Ref<TaskConsentForm> task;

    ConsentRig() {
        // With automatic answers off, a request stays open until AnswerInfoUpdate is called, which
        // lets a test look at the task while it waits.
        consent->updateAnswersAtOnce = false;  // the tests answer
        container.Bind<outside::IConsentSdk>().FromInstance(consent);
        container.Bind<outside::IAdsIntegrationSdk>().FromInstance(ads);
        const auto component =
            engine.world().CreateGameObject("TaskConsentForm")->AddComponent<TaskConsentForm>();
        container.Inject(component);
        task = component;
    }

    // Frames matter here more than seconds: the task puts off its consent request to the next
    // frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
};

// Both ads calls happen inside TryStart, in this order, before consent is requested. The consent
// request goes out one frame later, and sending it does not complete the task.
TEST(TaskConsentForm, SetsUpTheAdsSdkAtOnceAndAsksForConsentAtTheNextFrame) {
    ConsentRig rig;
    rig.task->TryStart();
    EXPECT_EQ(rig.ads->log.Texts(), (std::vector<std::string>{"raiseAdEventsOnMainThread enabled=true",
                                                              "initializeMainThreadExecutor"}));
    EXPECT_TRUE(rig.consent->log.Texts().empty()) << "the update waits for the next frame";
    rig.Frames(1);
    EXPECT_EQ(rig.consent->log.Texts(),
              std::vector<std::string>{"requestConsentInfoUpdate tagForUnderAgeOfConsent=false"});
    EXPECT_FALSE(rig.task->IsCompleted()) << "the update has not answered yet";
}

TEST(TaskConsentForm, EveryBranchEndsTheTask) {
    // An update error takes precedence: the first row also requires a form, yet no form call is
    // expected. formError comes into play once a form has been shown and dismissed.
    struct Case {
        const char* name;
        std::optional<outside::ConsentError> updateError;
        bool formRequired;
        std::optional<outside::ConsentError> formError;
        std::vector<std::string> consentCalls;
    };
    const std::string update = "requestConsentInfoUpdate tagForUnderAgeOfConsent=false";
    const std::vector<Case> cases{
        {"update fails", outside::ConsentError{3, "no network"}, true, std::nullopt, {update}},
        {"form not required",
         std::nullopt,
         false,
         std::nullopt,
         {update, "loadAndShowConsentFormIfRequired required=false"}},
        {"form shown and dismissed",
         std::nullopt,
         true,
         std::nullopt,
         {update, "loadAndShowConsentFormIfRequired required=true"}},
        {"form dismissed with an error",
         std::nullopt,
         true,
         outside::ConsentError{7, "form failed"},
         {update, "loadAndShowConsentFormIfRequired required=true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentRig rig;
        // Opened inside the loop and before the task starts, so it catches this case's failure
        // line and nothing from the previous case.
        platform::LogCapture log;
        rig.consent->updateError = c.updateError;
        rig.consent->formRequired = c.formRequired;
        rig.consent->formError = c.formError;
        rig.task->TryStart();
        rig.Frames(1);
        // The frame before this sends the request; answering it decides the branch.
        rig.consent->AnswerInfoUpdate();
        // Just a successful update with a required form puts something on screen to dismiss. In
        // the other branches the task must complete on the answer alone.
        if (c.formRequired && !c.updateError) {
            EXPECT_TRUE(rig.consent->IsFormShown());
            // Several frames pass to show that time by itself does not end the wait.
            rig.Frames(3);
            EXPECT_FALSE(rig.task->IsCompleted()) << "waits while the form is on screen";
            rig.consent->DismissForm();
        }
        EXPECT_TRUE(rig.task->IsCompleted());
        EXPECT_EQ(rig.consent->log.Texts(), c.consentCalls);
        // The line joins the error's code and text, so ConsentError{3, "no network"} ends in "3 no
        // network". A form error must not produce this line.
        EXPECT_EQ(log.Contains("#Consent# Consent information update failed: 3 no network"),
                  c.updateError.has_value());
    }
}

TEST(TaskConsentForm, RunsOncePerApplicationRun) {
    ConsentRig rig;
    // Lets the SDK answer by itself, so the first run needs a single frame and no help from the
    // test.
    rig.consent->updateAnswersAtOnce = true;
    rig.task->TryStart();
    rig.Frames(1);
    ASSERT_TRUE(rig.task->IsCompleted());
    rig.task->WaitDependencies();  // a second run of the graph (a restart)
    EXPECT_TRUE(rig.task->IsCompleted());
    // A request would be deferred to a later frame, so frames must pass before the call count can
    // show that the second run asked for nothing.
    rig.Frames(2);
    EXPECT_EQ(rig.consent->log.Calls().size(), 2u) << "one update and one form request, from the first run";
}

// The task is stopped while its request is open. The late answer must neither complete the task
// nor go on to load the form, so the log stays at the one update call.
TEST(TaskConsentForm, AnAnswerForAResetTaskChangesNothing) {
    ConsentRig rig;
    rig.task->TryStart();
    rig.Frames(1);
    rig.task->StopTask();
    rig.consent->AnswerInfoUpdate();
    EXPECT_FALSE(rig.task->IsCompleted());
    EXPECT_EQ(rig.consent->log.Calls().size(), 1u) << "no form is asked for the stale answer";
}

// Neither the consent nor the ads service is bound. The task must still complete, or the start-up
// steps behind it would wait for ever; the frame is needed because the consent part runs one frame
// after TryStart.
TEST(TaskConsentForm, WithoutAConsentServiceItLogsAndGoesOn) {
    platform::Engine engine;
    platform::DiContainer container;
    platform::LogCapture log;
    const auto task = engine.world().CreateGameObject("Consent")->AddComponent<TaskConsentForm>();
    container.Inject(task);
    task->TryStart();
    engine.Step(0.02f);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(log.ContainsSubstring("#Consent# No consent service is bound"));
}

}  // namespace
}  // namespace services::consent
