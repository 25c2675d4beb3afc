#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallTestRig.h"
#include "core/analytics_events/ErrorEvent.h"
#include "data/server/CallBase.h"
#include "data/server/IServerCallEventsListener.h"
#include "data/server/OnCallAnotherDeviceError.h"
#include "data/server/OnCallBaseOk.h"

using namespace calltest;
using core::analytics_events::ErrorEvent;
using data::server::CallBase;

namespace {

Rig::Options Idle() {
    Rig::Options o;
    o.startEngine = false;  // calls stay queued; tests drive ProcessResult themselves
    return o;
}

std::string Data(const CallBase& call, const core::json::IJsonSystem& json) {
    return json.SerializeObject(call.callParameters).value_or("<none>");
}

struct Outcome {
    std::vector<std::string> callbacks;
    int okEvents = 0;
    int anotherDeviceEvents = 0;
};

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
    Rig rig(Idle());
    auto call = rig.Echo();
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
    Rig rig(Idle());
    rig.serverSettings->set_session("early");
    auto call = rig.factory->Create<CallSessionEcho>();
    rig.serverSettings->set_session("current");
    call->Call(nullptr, nullptr);
    EXPECT_EQ(
        Data(*call, *rig.json),
        R"({"session":"current","version":1.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
}

TEST(CallBase, SuccessIgnoresErrorCodeAndPublishesOk) {
    Rig rig(Idle());
    Outcome outcome;
    Watch(rig, outcome);
    auto call = rig.Echo();
    CallRecordingCallbacks(*call, outcome);
    call->result = 1;
    call->errorCode = 10;
    call->ProcessResult();
    EXPECT_EQ(outcome.callbacks, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(outcome.okEvents, 1);
    EXPECT_TRUE(rig.analytics->events.empty());
}

TEST(CallBase, FailedReplyReportsRouteAndParametersWithoutSessionThenFailsOnce) {
    Rig rig(Idle());
    Outcome outcome;
    Watch(rig, outcome);
    rig.serverSettings->set_session("secret");
    auto call = rig.factory->Create<CallSessionEcho>();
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
    EXPECT_EQ(
        *errors[0]->Message,
        R"({"amount":"2.5","version":"1.1","protocol_version":"2","os":"ANDROID","time_zone_diff":"-3"})");
}

TEST(CallBase, SessionOnAnotherDeviceCallsNoCallbackUnlessBlockingIsOff) {
    for (const bool block : {true, false}) {
        SCOPED_TRACE(block ? "blocking" : "not blocking");
        Rig rig(Idle());
        rig.kernelSettings->_blockCallOnInvalidSession = block;
        Outcome outcome;
        Watch(rig, outcome);
        auto call = rig.Echo();
        CallRecordingCallbacks(*call, outcome);
        call->result = 0;
        call->errorCode = 101;
        call->ProcessResult();
        EXPECT_EQ(outcome.anotherDeviceEvents, 1);
        EXPECT_EQ(outcome.callbacks, block ? std::vector<std::string>{} : std::vector<std::string>{"fail"});
        const auto errors = rig.analytics->EventsOf<ErrorEvent>();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(*errors[0]->Name, "RESULT 2 ANOTHER DEVICE SESSION");
    }
}

TEST(CallBase, CallWithoutCallbacksCompletesSilentlyOnBothPaths) {
    Rig rig(Idle());
    auto call = rig.Echo();
    call->Call(nullptr, nullptr);
    call->result = 1;
    EXPECT_NO_THROW(call->ProcessResult());
    call->result = 2;
    call->errorCode = 10;
    EXPECT_NO_THROW(call->ProcessResult());
}

TEST(CallBase, BoundListenerHearsStartAndFinish) {
    struct Listener : data::server::IServerCallEventsListener {
        std::vector<std::string> heard;
        void OnServerCallStart(CallBase& call) override { heard.push_back("start " + call.command()); }
        void OnServerCallFinished(CallBase&, bool success) override {
            heard.push_back(success ? "ok" : "fail");
        }
    };
    Rig rig(Idle());
    auto listener = std::make_shared<Listener>();
    platform::DiContainer scene(rig.container.get());
    scene.Bind<data::server::IServerCallEventsListener>().FromInstance(listener);
    scene.Bind<CallEcho::Factory>().AsSingle().NonLazy();  // registers again, now with the scene's services
    scene.Finalize();
    auto call = rig.Echo();
    call->Call(nullptr, nullptr);
    call->result = 1;
    call->ProcessResult();
    call->result = 0;
    call->ProcessResult();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"start /Test/Echo", "ok", "fail"}));
}

TEST(CallBase, ReplyPopulatesOnlyTheMembersItNames) {
    Rig rig(Idle());
    auto call = rig.Echo();
    call->echo = "kept";
    ASSERT_TRUE(call->PopulateReply(*rig.json, R"({"result":2,"errorCode":11})"));
    EXPECT_EQ(call->echo, "kept");
    EXPECT_EQ(call->result, 2);
    ASSERT_TRUE(call->PopulateReply(*rig.json, R"({"echo":"new"})"));
    EXPECT_EQ(call->echo, "new");
    EXPECT_EQ(call->errorCode, 11);
    EXPECT_FALSE(call->PopulateReply(*rig.json, R"({"result":"x"})"));
}
