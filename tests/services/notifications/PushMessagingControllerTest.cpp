/*
 * Follows the push controller from start-up to the stored token. Initialize starts the SDK's
 * dependency check and listens on the bus; the check's answer leads to analytics and the caller's
 * callback, while a login or token request event hooks the SDK handlers, and neither waits for the
 * other. A delivered token is then compared with what the preferences hold and, if needed,
 * uploaded, and the server's answer decides whether it is stored or deleted. Answers, events and
 * replies are all scripted, and upload tests run frames to let the call finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messaging/EventRequestToken.h"
#include "core/messaging/LoginOkEvent.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "services/notifications/NotificationsRig.h"
#include "services/notifications/PushMessagingController.h"
#include "services/notifications/PushTokenUploader.h"
#include "services/notifications/TaskInitializePushMessaging.h"

using core::messaging::EventRequestToken;
using core::messaging::LoginOkEvent;
using platform::outside::PushDependencyStatus;
using platform::outside::RecordedSdkCall;
using services::notifications::PushMessagingController;
using services::notifications::PushTokenUploader;

namespace {

// Adds a live controller to the shared rig. The base is built first, so the engine and the
// finalized scene container already exist when the component is created and injected.
struct ControllerRig : notificationstest::NotificationsRig {
    platform::Ref<platform::GameObject> object = rig.engine.world().CreateGameObject("PushMessaging");
    platform::Ref<PushMessagingController> controller = object->AddComponent<PushMessagingController>();

    ControllerRig() { scene.Inject(controller); }

    // Initialised with the SDK available and the handlers hooked by a login.
    void Ready() {
        // Initialize has to come first: it creates the check that is answered next and the bus
        // hooks that hear the login. No frame is needed in between.
        controller->Initialize(nullptr);
        push->AnswerDependencyChecks(PushDependencyStatus::Available);
        rig.bus->Notify(LoginOkEvent{});
    }
};

}  // namespace

TEST(PushMessagingController, InitializeHooksOnLoginAtOnceAndSetsUpAnalyticsWhenTheSdkAnswersAvailable) {
    ControllerRig r;
    int nextRuns = 0;
    // The object must start outside the survivor scene, or the comparison after Initialize would
    // prove nothing about the move.
    ASSERT_NE(r.object->scene(), r.rig.engine.scenes().survivorScene());
    r.controller->Initialize([&] { ++nextRuns; });
    EXPECT_EQ(r.object->scene(), r.rig.engine.scenes().survivorScene());
    ASSERT_EQ(r.push->WaitingChecks(), 1);

    // The login arrives before the check answers: the handlers are hooked all the same.
    r.rig.bus->Notify(LoginOkEvent{});
    // initialized() reports that the handlers are hooked. It says nothing about the dependency
    // check, which is still unanswered here.
    EXPECT_TRUE(r.controller->initialized());
    EXPECT_EQ(r.push->TokenHandlerCount(), 1);
    EXPECT_EQ(r.push->MessageHandlerCount(), 1);
    EXPECT_TRUE(r.push->analyticsCalls.empty());
    EXPECT_EQ(nextRuns, 0);

    r.push->AnswerDependencyChecks(PushDependencyStatus::Available);
    // Comparing whole vectors fixes the order and number of the calls as well as their arguments.
    // The user id sent to analytics is the device identifier, not the account id "u-42".
    EXPECT_EQ(r.push->analyticsCalls, (std::vector<RecordedSdkCall>{
                                          {"SetAnalyticsCollectionEnabled", {"true"}},
                                          {"SetUserProperty", {"sign_up_method", "Google"}},
                                          {"SetUserId", {"device-7f3a"}},
                                          {"LogEvent", {"login"}},
                                      }));
    EXPECT_EQ(nextRuns, 1);

    // A second trigger does not hook twice.
    r.rig.bus->Notify(EventRequestToken{});
    // The token request event also triggers hooking, so the controller has to skip it once it is
    // initialized.
    EXPECT_EQ(r.push->TokenHandlerCount(), 1);
}

TEST(PushMessagingController, UnavailableSdkLogsTheStatusAndNeverRunsNext) {
    ControllerRig r;
    platform::LogCapture log;
    int nextRuns = 0;
    int unavailableRuns = 0;
    // The second callback runs in place of the first, so a caller that must go on without push
    // needs to pass both.
    r.controller->Initialize([&] { ++nextRuns; }, [&] { ++unavailableRuns; });
    r.push->AnswerDependencyChecks(PushDependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.Contains(
        "#PushMessaging# Could not resolve all push messaging dependencies: UnavailableMissing"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_EQ(nextRuns, 0);
    EXPECT_EQ(unavailableRuns, 1);
    EXPECT_TRUE(r.push->analyticsCalls.empty());
}

TEST(PushMessagingController, FailedHookIsLoggedAndTriedAgainOnTheNextEvent) {
    ControllerRig r;
    platform::LogCapture log;
    r.controller->Initialize(nullptr);
    // One refused registration is enough to fail the whole hook; the next attempt goes through.
    r.push->failingHandlerAdds = 1;

    r.rig.bus->Notify(EventRequestToken{});  // before any login
    // Staying uninitialized is what lets the next event try again, and no handler from the failed
    // attempt may remain, or the retry would leave two.
    EXPECT_FALSE(r.controller->initialized());
    EXPECT_TRUE(
        log.Contains("#PushMessaging# Push messaging initialization failed: " + r.push->failureMessage));
    EXPECT_EQ(r.push->TokenHandlerCount(), 0);

    r.rig.bus->Notify(EventRequestToken{});
    EXPECT_TRUE(r.controller->initialized());
    EXPECT_TRUE(log.Contains("#PushMessaging# Push messaging initialization complete."));
    EXPECT_EQ(r.push->TokenHandlerCount(), 1);
    EXPECT_EQ(r.push->MessageHandlerCount(), 1);
}

TEST(PushMessagingController, DisposeEndsTheBusHooksAndDestructionRemovesTheSdkHandlers) {
    ControllerRig r;
    r.controller->Initialize(nullptr);
    // Disposed before any event arrives, so the login below finds no listener and hooks nothing.
    r.controller->Dispose();
    r.rig.bus->Notify(LoginOkEvent{});
    EXPECT_FALSE(r.controller->initialized());

    // Initialize works again after Dispose and listens on the bus anew.
    r.controller->Initialize(nullptr);
    r.rig.bus->Notify(LoginOkEvent{});
    ASSERT_EQ(r.push->TokenHandlerCount(), 1);
    r.controller->Dispose();  // the handlers stay until destruction
    EXPECT_EQ(r.push->TokenHandlerCount(), 1);

    r.rig.engine.world().Destroy(*r.object);
    r.rig.Frame();
    EXPECT_EQ(r.push->TokenHandlerCount(), 0);
    EXPECT_EQ(r.push->MessageHandlerCount(), 0);
    r.push->DeliverToken("late");  // nothing left to hear it
    EXPECT_EQ(r.TokenUploads(), 0);
}

// The rule looks only at whether a token is stored and at the version it was stored under.
TEST(PushMessagingController, TokenIsUploadedOnlyWithoutAStoredTokenOrAfterAVersionChange) {
    struct Row {
        const char* name;
        std::optional<std::string> storedToken;
        std::optional<float> storedVersion;
        float appVersion;
        const char* token;
        bool uploads;
    };
    // The stored version is compared with the application's: 1.5 against 1.6 uploads, 1.5 against
    // 1.5 does not. A missing token uploads even when the versions match, and an empty stored text
    // counts as missing.
    const Row rows[] = {
        {"first install", std::nullopt, std::nullopt, 1.5f, "tok", true},
        {"same token and version", "tok", 1.5f, 1.5f, "tok", false},
        {"application update", "tok", 1.5f, 1.6f, "tok", true},
        {"other token, same version", "old", 1.5f, 1.5f, "new", false},
        {"token deleted by a failed upload", std::nullopt, 1.5f, 1.5f, "tok", true},
        {"empty stored token", "", 1.5f, 1.5f, "tok", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row keeps the preferences and the sent requests of one row out of the
        // next.
        ControllerRig r;
        r.rig.gameSettings->APP_VERSION = row.appVersion;
        if (row.storedToken) r.prefs->SetString(PushTokenUploader::kLastTokenKey, *row.storedToken);
        if (row.storedVersion) r.prefs->SetFloat(PushTokenUploader::kLastTokenVersionKey, *row.storedVersion);
        r.Ready();
        r.rig.http->EnqueueReply(R"({"result":1})");
        r.push->DeliverToken(row.token);
        // Rows without an upload give no event to wait for, so both kinds run the same fixed
        // number of frames before counting.
        r.rig.Frame(4);
        EXPECT_EQ(r.TokenUploads(), row.uploads ? 1 : 0);
    }
}

TEST(PushMessagingController, AcceptedTokenIsStoredWithItsVersionAndNotUploadedAgain) {
    ControllerRig r;
    r.rig.gameSettings->APP_VERSION = 1.5f;
    // Differs from the English the rig selects for the texts, which shows that the request carries
    // the device's language.
    r.localization->SetDeviceLanguage(platform::SystemLanguage::Spanish);
    r.Ready();
    r.rig.http->EnqueueReply(R"({"result":1})");
    r.push->DeliverToken("tok-1");
    // The token is stored after the server has accepted it, so waiting for the key means the
    // request and its answer are both done.
    r.rig.FramesUntil([&] { return r.prefs->HasKey(PushTokenUploader::kLastTokenKey); });

    ASSERT_EQ(r.TokenUploads(), 1);
    const auto sent = r.SentData(0);
    std::vector<std::string> names;
    for (const auto& [name, value] : sent.items()) names.push_back(name);
    // The parameters are parsed into an ordered JSON object, so this checks the order in which
    // they were written. Only the first five names are compared, so others may follow.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"id_user", "session", "platform", "language", "token"}));
    EXPECT_EQ(sent["id_user"], "u-42");
    EXPECT_EQ(sent["session"], "S-1");
    EXPECT_EQ(sent["platform"], "ANDROID");
    EXPECT_EQ(sent["language"], "Spanish");
    EXPECT_EQ(sent["token"], "tok-1");
    EXPECT_EQ(r.prefs->GetString(PushTokenUploader::kLastTokenKey, ""), "tok-1");
    // The fallback of -1 can't be mistaken for a stored version, so a missing key would fail here.
    EXPECT_EQ(r.prefs->GetFloat(PushTokenUploader::kLastTokenVersionKey, -1.0f), 1.5f);

    // The token and version 1.5 are now both stored, so this delivery must end without a request.
    r.push->DeliverToken("tok-1");
    r.rig.Frame(4);
    EXPECT_EQ(r.TokenUploads(), 1);
}

TEST(PushMessagingController, FailedUploadDeletesTheStoredTokenSoTheNextTokenIsUploadedAgain) {
    ControllerRig r;
    // The application is at 1.6 and the stored token at 1.5, which forces the first upload
    // although the token is the same.
    r.rig.gameSettings->APP_VERSION = 1.6f;
    r.prefs->SetString(PushTokenUploader::kLastTokenKey, "tok");
    r.prefs->SetFloat(PushTokenUploader::kLastTokenVersionKey, 1.5f);
    r.Ready();
    r.rig.http->EnqueueReply(R"({"result":2,"errorCode":11})");
    r.push->DeliverToken("tok");
    r.rig.FramesUntil([&] { return !r.prefs->HasKey(PushTokenUploader::kLastTokenKey); });
    // Checked again because the wait's own outcome isn't looked at.
    EXPECT_FALSE(r.prefs->HasKey(PushTokenUploader::kLastTokenKey));
    EXPECT_EQ(r.prefs->GetFloat(PushTokenUploader::kLastTokenVersionKey, -1.0f), 1.5f);  // left as it was

    // The deleted token alone is now reason enough to upload.
    r.rig.http->EnqueueReply(R"({"result":1})");
    r.push->DeliverToken("tok");
    r.rig.FramesUntil([&] { return r.prefs->HasKey(PushTokenUploader::kLastTokenKey); });
    EXPECT_EQ(r.TokenUploads(), 2);
    // The version moves to 1.6 together with the accepted token; the failed attempt had left it at
    // 1.5.
    EXPECT_EQ(r.prefs->GetFloat(PushTokenUploader::kLastTokenVersionKey, -1.0f), 1.6f);
}

TEST(TaskInitializePushMessaging, CompletesWhenTheSdkIsReadyAndAlsoWhenItIsUnavailable) {
    for (const auto status : {PushDependencyStatus::Available, PushDependencyStatus::UnavailableUpdating}) {
        SCOPED_TRACE(platform::outside::ToString(status));
        ControllerRig r;
        // Bound here because the controller is created after the rig has filled its container. The
        // binding must be in place before the task is injected.
        r.scene.Bind<PushMessagingController>().FromInstance(r.controller);
        auto task = r.rig.engine.world()
                        .CreateGameObject("Task")
                        ->AddComponent<services::notifications::TaskInitializePushMessaging>();
        r.scene.Inject(task);
        task->DoStart();
        // Starting only begins the wait: the task stays open until the dependency check is
        // answered.
        EXPECT_FALSE(task->IsCompleted());
        r.push->AnswerDependencyChecks(status);
        // Completes within the answer itself, without a frame. An unavailable SDK has to complete
        // it too, or whatever waits for the task would never go on.
        EXPECT_TRUE(task->IsCompleted());
    }
}
