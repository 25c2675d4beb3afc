/*
 * Runs TaskAuthenticate against a fake platform sign-in, stored preferences and canned server
 * replies. The task has two stages: the sign-in, whose outcome or time limit completes it, and a
 * link step that waits for LoginOkEvent. That step sends User/CheckLink and goes on to
 * User/UpdateLink when the reply is error 1902. The tests therefore start the task, settle the
 * sign-in, and then announce the game login, in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/json/Json.h"
#include "core/messaging/LoginOkEvent.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/calls/TaskAuthenticate.h"

namespace data::calls {
namespace {

using servertest::ServerLayerRig;

class TaskAuthenticateTest : public ::testing::Test {
  public:
    TaskAuthenticateTest() {
        // The user id and session set here come back in the link calls as "u-1" and "s-1".
        rig.User()->id_user = "u-1";
        rig.settings->set_session("s-1");
        rig.Frame();  // the call engine starts
    }

    // Each call builds a new object and component and points task at it; the earlier component is
    // not destroyed here. Injection comes before DoStart so that the task has its services when it
    // starts.
    void Start() {
        task = rig.engine.world().CreateGameObject("TaskAuthenticate")->AddComponent<TaskAuthenticate>();
        rig.container->Inject(task);
        task->DoStart();
    }

    // The game login's success, and enough frames for the link calls to be answered.
    void GameLoginSucceeds() {
        rig.bus->Notify(core::messaging::LoginOkEvent());
        rig.Frame(30);
    }

    // Advances the engine in steps of 0.1 s. The float sum can round to one step more or less, so
    // tests should keep clear of exact limits.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) rig.engine.Step(0.1f);
    }

    ServerLayerRig rig;
    platform::Ref<TaskAuthenticate> task;
};

TEST_F(TaskAuthenticateTest, FirstRunSignsInThenLinksOnceWhenTheServerLacksTheLink) {
    Start();
    EXPECT_EQ(rig.signIn->authenticateRequests, 1);
    // The attempt is recorded as soon as sign-in is requested, before its outcome is known.
    EXPECT_EQ(rig.preferences->GetInt("HasTriedAuthentication", 0), 1);
    EXPECT_FALSE(task->IsCompleted());
    rig.signIn->Succeed();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());  // only after the game login

    rig.Reply("User/CheckLink", R"({"result":2,"errorCode":1902})");
    rig.Reply("User/UpdateLink", R"({"result":1})");
    GameLoginSucceeds();
    const auto checks = rig.ParametersSentTo("User/CheckLink");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]["id"], "platform-42");
    EXPECT_EQ(checks[0]["session"], "s-1");
    const auto updates = rig.ParametersSentTo("User/UpdateLink");
    ASSERT_EQ(updates.size(), 1u);
    auto update = updates[0];
    // These four fields are dropped so that the rest can be compared as exact text, which also
    // fixes the order of the remaining fields.
    for (const char* key : {"version", "protocol_version", "os", "time_zone_diff"}) update.erase(key);
    EXPECT_EQ(update.dump(),
              R"({"session":"s-1","idUser":"u-1","id":"platform-42","socialNetwork":"GooglePlay"})");

    GameLoginSucceeds();  // the link step ran once
    EXPECT_EQ(rig.SentTo("User/CheckLink").size(), 1u);
}

TEST_F(TaskAuthenticateTest, OnlyAMissingLinkLeadsToAnUpdate) {
    for (const char* reply : {R"({"result":1})", R"({"result":2,"errorCode":1901})"}) {
        SCOPED_TRACE(reply);
        // Clearing the preferences makes the second round a first run again, whatever the first
        // round stored.
        rig.preferences->DeleteAll();
        // Requests add up in the shared rig, so each round counts from its own start: 0, then 1.
        const auto before = rig.SentTo("User/CheckLink").size();
        Start();
        rig.signIn->Succeed();
        rig.Reply("User/CheckLink", reply);
        GameLoginSucceeds();
        EXPECT_EQ(rig.SentTo("User/CheckLink").size(), before + 1);
        EXPECT_TRUE(rig.SentTo("User/UpdateLink").empty());
    }
}

TEST_F(TaskAuthenticateTest, WhenToSignIn) {
    // The stored flags and the platform session decide together. With hasBeenAuthenticated 0 and
    // hasTried 1 the player is not asked again, while 1 and 1 asks only if the platform session is
    // gone.
    struct Case {
        const char* name;
        int hasBeenAuthenticated;
        int hasTried;
        bool platformSessionAlive;
        bool avoidLinking;
        bool signsIn;
    };
    for (const Case& c : {
             Case{"first run", 0, 0, false, false, true},
             Case{"after a failed first sign-in", 0, 1, false, false, false},
             Case{"signed in before, platform session gone", 1, 1, false, false, true},
             Case{"signed in before, platform session alive", 1, 1, true, false, false},
             Case{"linking switched off in a development build", 0, 0, false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // Each case gets its own rig, so no flags, requests or sign-in state carry over. The
        // development build option follows avoidLinking, since that case is about such a build.
        ServerLayerRig r(
            ServerLayerRig::Options{.bindUserModel = true, .developmentBuild = c.avoidLinking, .bind = {}});
        r.settings->avoidSocialLinking_ = c.avoidLinking;
        // The flags and session state must be set before DoStart, because the decision is checked
        // right after it with no frame in between.
        r.preferences->SetInt("HasBeenAuthenticated", c.hasBeenAuthenticated);
        r.preferences->SetInt("HasTriedAuthentication", c.hasTried);
        r.signIn->authenticated = c.platformSessionAlive;
        auto t =
            r.engine.world().CreateGameObject("TaskAuthenticate")->AddComponent<TaskAuthenticate>().Get();
        r.container->Inject(t);
        t->DoStart();
        EXPECT_EQ(r.signIn->authenticateRequests, c.signsIn ? 1 : 0);
        // A task that has nothing to ask completes within DoStart; one that asks stays open until
        // the sign-in settles.
        EXPECT_EQ(t->IsCompleted(), !c.signsIn);
    }
}

TEST_F(TaskAuthenticateTest, TheTimeLimitCompletesTheTaskAndALateSignInLinksNothing) {
    Start();
    // The limit is bracketed rather than pinned: still open after about 4.8 s, completed by about
    // 5.3 s.
    Seconds(4.8f);
    EXPECT_FALSE(task->IsCompleted());
    Seconds(0.5f);
    EXPECT_TRUE(task->IsCompleted());

    Seconds(1.0f);
    // The sign-in succeeds after the task gave up, so the later game login must not start the link
    // step.
    rig.signIn->Succeed();
    GameLoginSucceeds();
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());
}

TEST_F(TaskAuthenticateTest, NoLinkCallWhenLinkedAlreadyOrSignedOutSince) {
    Start();
    rig.signIn->Succeed();
    // The user data already holds this platform id under "GooglePlay", so there is nothing to
    // check with the server.
    rig.User()->social_network_data["GooglePlay"].id = "platform-42";
    GameLoginSucceeds();
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());

    rig.preferences->DeleteAll();
    // Without this the link from the first half would still suppress the call, and the signed-out
    // case would prove nothing.
    rig.User()->social_network_data.clear();
    Start();
    rig.signIn->Succeed();
    // Signing out between the sign-in and the game login shows that the link step looks at the
    // current state, not just at the earlier success.
    rig.signIn->authenticated = false;
    GameLoginSucceeds();
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());
}

TEST_F(TaskAuthenticateTest, AFailedSignInCompletesWithoutLinking) {
    Start();
    rig.signIn->Fail();
    EXPECT_TRUE(task->IsCompleted());
    // The default of 1 differs from the expected 0, so this passes only if the failure really
    // wrote the flag.
    EXPECT_EQ(rig.preferences->GetInt("HasBeenAuthenticated", 1), 0);
    GameLoginSucceeds();
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());
}

}  // namespace
}  // namespace data::calls
