/*
 * Follows a server call from the parameters it sends to the callback, bus events and error report
 * that its result leads to. Tests take the server's part: they create a call through the rig,
 * usually start it with Call, then write result and errorCode into it and run ProcessResult by
 * hand. Callbacks and bus handlers write to one shared Outcome, so a single check shows what was
 * raised and what was held back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallTestRig.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/json/IJsonSystem.h"
#include "data/server/CallBase.h"
#include "data/server/IServerCallEventsListener.h"
#include "data/server/OnCallAnotherDeviceError.h"
#include "data/server/OnCallBaseOk.h"

using namespace calltest;
using core::analytics_events::ErrorEvent;
using data::server::CallBase;

namespace {

// Gives the parameters as JSON text in the order they are held, so a comparison covers order as
// well as values. If serialization fails, a placeholder makes the comparison fail with a readable
// message.
std::string Data(const CallBase& call, const core::json::IJsonSystem& json) {
    return json.SerializeObject(call.callParameters).value_or("<none>");
}

// The callbacks are kept as a list rather than a flag, so a callback that ran twice shows up as
// two entries.
struct Outcome {
    std::vector<std::string> callbacks;
    int okEvents = 0;
    int anotherDeviceEvents = 0;
};

// The handlers keep a reference to outcome, so it must exist for as long as the bus can still
// publish. The subscriptions are stored in the rig, which holds them after this function returns.
void Watch(Rig& rig, Outcome& outcome) {
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<data::server::OnCallBaseOk>(
        core::messaging::MessageHandler<data::server::OnCallBaseOk>(
            [&outcome](const data::server::OnCallBaseOk&) { ++outcome.okEvents; })));
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<data::server::OnCallAnotherDeviceError>(
        core::messaging::MessageHandler<data::server::OnCallAnotherDeviceError>(
            [&outcome](const data::server::OnCallAnotherDeviceError& e) {
                EXPECT_NE(e.CallObject(), nullptr);
                ++outcome.anotherDeviceEvents;
            })));
}

// Sends the call with callbacks that record "ok" or "fail" in the outcome.
void CallRecordingCallbacks(CallBase& call, Outcome& outcome) {
    call.Call([&outcome](CallBase&) { outcome.callbacks.push_back("ok"); },
              [&outcome](CallBase&) { outcome.callbacks.push_back("fail"); });
}

}  // namespace

TEST(CallBase, EnvelopeFollowsOwnParametersAndReplacesEarlierValuesInPlace) {
    Rig rig(Rig::Idle());
    auto call = rig.Echo();
    // Setting version before Call shows how the envelope treats a name that is already there: the
    // value "old" becomes 1.1 but stays in first place. The second "own" replaces "a" in the same
    // way, and the names that are new to the call follow after count.
    call->AddParameter("version", "old");
    call->AddParameter("own", "a");
    call->AddParameter("own", "b");
    call->AddParameter<int>("count", 3);
    call->Call(nullptr, nullptr);
    EXPECT_EQ(
        Data(*call, *rig.json),
        R"({"version":1.1,"own":"b","count":3,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
}

TEST(CallBase, SessionBoundCallSendsTheSessionCurrentAtCall) {
    Rig rig(Rig::Idle());
    // This value is in force when the call is created. The expected "current" shows that the
    // session is taken when Call runs, not at creation.
    rig.serverSettings->set_session("early");
    auto call = rig.factory->Create<CallSessionEcho>();
    rig.serverSettings->set_session("current");
    call->Call(nullptr, nullptr);
    EXPECT_EQ(
        Data(*call, *rig.json),
        R"({"session":"current","version":1.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
}

// Result 1 wins over the error code: even with code 101 it gives "ok" and one ok event. With
// result 0 or 2, code 101 raises the another-device event, and if blocking is on, neither callback
// runs. Other codes with these results give "fail" and no bus event.
TEST(CallBase, ResultCodeAndBlockingDecideTheCallbackTheEventsAndTheReport) {
    using Strings = std::vector<std::string>;
    struct Case {
        const char* name;
        int result;
        int errorCode;
        bool blockOnInvalidSession;
        Strings callbacks;
        int okEvents;
        int anotherDeviceEvents;
        // The expected names begin with RESULT 2 in the rows with result 0 too, so the name does
        // not tell the two results apart.
        const char* reported;  // the error event's name; none when nothing is reported
    };
    const Case cases[] = {
        {"success, whatever the code", 1, 10, true, {"ok"}, 1, 0, nullptr},
        {"success beats the another-device code", 1, 101, true, {"ok"}, 1, 0, nullptr},
        {"call error", 2, 704, true, {"fail"}, 0, 0, "RESULT 2 ON CALL /Test/Echo"},
        {"fatal result", 0, 10, true, {"fail"}, 0, 0, "RESULT 2 ON CALL /Test/Echo"},
        {"another device, blocking", 0, 101, true, {}, 0, 1, "RESULT 2 ANOTHER DEVICE SESSION"},
        {"another device, not blocking", 0, 101, false, {"fail"}, 0, 1, "RESULT 2 ANOTHER DEVICE SESSION"},
        {"another device on a call error", 2, 101, true, {}, 0, 1, "RESULT 2 ANOTHER DEVICE SESSION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps events, subscriptions and the blocking setting from
        // carrying over to the next.
        Rig rig(Rig::Idle());
        rig.kernelSettings->blockCallOnInvalidSession_ = c.blockOnInvalidSession;
        Outcome outcome;
        Watch(rig, outcome);
        auto call = rig.Echo();
        CallRecordingCallbacks(*call, outcome);
        // ProcessResult works from these two fields, so they must be set before it runs.
        call->result = c.result;
        call->errorCode = c.errorCode;
        call->ProcessResult();
        EXPECT_EQ(outcome.callbacks, c.callbacks);
        EXPECT_EQ(outcome.okEvents, c.okEvents);
        EXPECT_EQ(outcome.anotherDeviceEvents, c.anotherDeviceEvents);
        const auto errors = rig.analytics->EventsOf<ErrorEvent>();
        // ASSERT leaves the test on a mismatch, so errors[0] below is not read from an empty list.
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(*errors[0]->Name, c.reported);
        }

        // The same outcome without callbacks completes silently.
        auto bare = rig.Echo();
        // Null callbacks are allowed, and ProcessResult must skip them in every row. The counts of
        // the row have been checked by now, so the events this second call raises do not disturb
        // them.
        bare->Call(nullptr, nullptr);
        bare->result = c.result;
        bare->errorCode = c.errorCode;
        EXPECT_NO_THROW(bare->ProcessResult());
    }
}

TEST(CallBase, FailedReplyReportsRouteAndParametersWithoutSessionThenFailsOnce) {
    Rig rig(Rig::Idle());
    Outcome outcome;
    Watch(rig, outcome);
    rig.serverSettings->set_session("secret");
    auto call = rig.factory->Create<CallSessionEcho>();
    // Replaces the route the call was created with; the event's name below must show the new one.
    call->set_command("/Spin/Launch");
    call->AddParameter<float>("amount", 2.5f);
    CallRecordingCallbacks(*call, outcome);
    call->result = 2;
    call->errorCode = 704;
    call->ProcessResult();
    EXPECT_EQ(outcome.callbacks, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(outcome.okEvents, 0);
    const auto errors = rig.analytics->EventsOf<ErrorEvent>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(*errors[0]->Name, "RESULT 2 ON CALL /Spin/Launch");
    EXPECT_EQ(errors[0]->Severity, ErrorEvent::ESeverity::Warning);
    // The message holds the parameters without session, each value turned into a string: the float
    // 2.5 becomes "2.5" and the number -3 becomes "-3".
    EXPECT_EQ(
        *errors[0]->Message,
        R"({"amount":"2.5","version":"1.1","protocol_version":"2","os":"ANDROID","time_zone_diff":"-3"})");
}

TEST(CallBase, BoundListenerHearsStartAndFinish) {
    struct Listener : data::server::IServerCallEventsListener {
        std::vector<std::string> heard;
        void OnServerCallStart(CallBase& call) override { heard.push_back("start " + call.command()); }
        void OnServerCallFinished(CallBase&, bool success) override {
            heard.push_back(success ? "ok" : "fail");
        }
    };
    Rig rig(Rig::Idle());
    auto listener = std::make_shared<Listener>();
    platform::DiContainer scene(rig.container.get());
    // The listener is bound in a child container together with a new call factory. NonLazy makes
    // that factory register during Finalize, so a call created before Finalize would still come
    // from the rig's registration and not know the listener.
    scene.Bind<data::server::IServerCallEventsListener>().FromInstance(listener);
    scene.Bind<CallEcho::Factory>().AsSingle().NonLazy();  // registers again, now with the scene's services
    scene.Finalize();
    auto call = rig.Echo();
    call->Call(nullptr, nullptr);
    call->result = 1;
    call->ProcessResult();
    // ProcessResult may run again on the same call. The listener then hears another finish, here a
    // failed one after a good one, but no second start.
    call->result = 0;
    call->ProcessResult();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start /Test/Echo", "ok", "fail"}));
}

TEST(CallBase, ReplyPopulatesOnlyTheMembersItNames) {
    Rig rig(Rig::Idle());
    auto call = rig.Echo();
    call->echo = "kept";
    ASSERT_TRUE(call->PopulateReply(*rig.json, R"({"result":2,"errorCode":11})"));
    EXPECT_EQ(call->echo, "kept");
    EXPECT_EQ(call->result, 2);
    // A reply is laid over the state the one before it left: this one names only echo, so
    // errorCode 11 from the first reply is still there.
    ASSERT_TRUE(call->PopulateReply(*rig.json, R"({"echo":"new"})"));
    EXPECT_EQ(call->echo, "new");
    EXPECT_EQ(call->errorCode, 11);
    // Text where result needs a number makes PopulateReply return false. What the members hold
    // afterwards is not checked here.
    EXPECT_FALSE(call->PopulateReply(*rig.json, R"({"result":"x"})"));
}
