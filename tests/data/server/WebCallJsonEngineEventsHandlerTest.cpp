/*
 * Checks how WebCallJsonEngineEventsHandler turns call events on the bus into analytics events.
 * HandlerRig joins the handler to a Rig and to an assertion system that reports into the same
 * analytics object, so a failed assertion shows up there as an ErrorEvent. One test drives a real
 * call through the engine; those built on Rig::Idle() put events on the bus themselves. The
 * handler listens from Initialize until Dispose or its destruction. Sessions in sent and received
 * texts must be masked before they reach analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CallTestRig.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/assertions/AssertionSystem.h"
#include "data/server/WebCallJsonEngineEventsHandler.h"

using namespace calltest;
using core::analytics_events::DesignEvent;
using core::analytics_events::ErrorEvent;
using data::server::CallBase;
using data::server::WebCallJsonEngineEventsHandler;
using Strings = std::vector<std::string>;

namespace {

// Members are built in declaration order, so rig must stay first: assertions and handler take
// their arguments from it. They are destroyed in reverse, which lets the handler go while the bus
// still exists.
struct HandlerRig {
    explicit HandlerRig(Rig::Options options = {}) : rig(options) { handler.Initialize(); }
    // DisposeStopsListening has already called Dispose by the time this runs, so a second Dispose
    // must do no harm.
    ~HandlerRig() { handler.Dispose(); }

    std::vector<const DesignEvent*> Designs() const { return rig.analytics->EventsOf<DesignEvent>(); }
    std::vector<const ErrorEvent*> Errors(const std::string& name) const {
        std::vector<const ErrorEvent*> found;
        for (const auto* e : rig.analytics->EventsOf<ErrorEvent>()) {
            if (e->Name == name) found.push_back(e);
        }
        return found;
    }

    Rig rig;
    std::shared_ptr<core::AssertionSystem> assertions = std::make_shared<core::AssertionSystem>(
        std::make_shared<core::AssertionSystemSettings>(), rig.analytics);
    WebCallJsonEngineEventsHandler handler{rig.bus, rig.analytics, rig.json, assertions};
};

}  // namespace

TEST(WebCallJsonEngineEventsHandler, RouteNameUpperCasesAndDropsOneLeadingSeparator) {
    struct Case {
        const char* route;
        const char* name;
    };
    // One leading slash is dropped and each one left becomes an underscore: "//Save/Data" loses
    // its first slash and the second turns into the leading "_".
    const Case cases[] = {{"/Spin/Launch", "SPIN_LAUNCH"},
                          {"Spin/Launch", "SPIN_LAUNCH"},
                          {"User/Login", "USER_LOGIN"},
                          {"//Save/Data", "_SAVE_DATA"},
                          {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(WebCallJsonEngineEventsHandler::RouteName(c.route), c.name) << c.route;
}

TEST(WebCallJsonEngineEventsHandler, RetriedCallReportsEachStartThenAConnectionFailureWithAnAssertion) {
    HandlerRig h;
    h.rig.serverSettings->set_session("hidden-session");
    // Three failures use up all the tries of the call; a fourth try would find no scripted answer.
    for (int i = 0; i < 3; ++i) h.rig.http->EnqueueNetworkError();
    auto call = h.rig.factory->Create<CallSessionEcho>();
    call->set_command("/Spin/Launch");
    call->Call(nullptr, nullptr);
    h.rig.Frame(20);

    const auto designs = h.Designs();
    // Each of the three tries reports Started, but only the last failure is reported as an error:
    // 3 + 1 = 4 design events and a single assertion.
    ASSERT_EQ(designs.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*designs[i]->Name, "SPIN_LAUNCH");
        EXPECT_EQ(*designs[i]->Categories, (Strings{"Server", "Calls", "Started"}));
        const std::string& sent = designs[i]->Parameters->at("Sent");
        EXPECT_NE(sent.find(R"("session":"***")"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("hidden-session"), std::string::npos);
    }
    EXPECT_EQ(*designs[3]->Name, "ConnectionError");
    EXPECT_EQ(*designs[3]->Categories, (Strings{"Server", "Calls", "Server Failure", "SPIN_LAUNCH"}));
    const auto asserted = h.Errors("ASSERTION_FAILED");
    ASSERT_EQ(asserted.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test; the stack text
    // that follows varies and is left out.
    EXPECT_EQ(asserted[0]->Message->rfind(
                  "Server call /Spin/Launch failed with error 4.\nExpected: 0 Received: 4\nStack: ", 0),
              0u);
}

TEST(WebCallJsonEngineEventsHandler, ServerErrorCodesAreNamedAndNoneOrLinkCodesIgnored) {
    struct Case {
        int code;
        const char* designName;  // nullptr: nothing reported
    };
    // 777 has no name of its own and falls back to "Unknown". The engine sends 1901 as a server
    // error, and it is this handler that drops it. 1800 is reported in spite of the None in its
    // name.
    const Case cases[] = {{10, "BadSign"},      {777, "Unknown"}, {101, "ResultSessionAnotherDevice"},
                          {1800, "ChestsNone"}, {1901, nullptr},  {1900, nullptr},
                          {300, nullptr},       {20100, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        HandlerRig h(Rig::Idle());
        auto call = h.rig.Echo();
        h.rig.bus->Notify(data::server::CallServerErrorEvent(call, c.code, R"({"session":"s","result":2})"));
        const auto designs = h.Designs();
        const auto asserted = h.Errors("ASSERTION_FAILED");
        if (!c.designName) {
            // Assertions report into the same analytics object, so an empty list rules out both
            // the design event and the assertion.
            EXPECT_TRUE(h.rig.analytics->events.empty());
            continue;
        }
        ASSERT_EQ(designs.size(), 1u);
        EXPECT_EQ(*designs[0]->Name, c.designName);
        EXPECT_EQ(*designs[0]->Categories, (Strings{"Server", "Calls", "Server Failure", "TEST_ECHO"}));
        EXPECT_EQ(designs[0]->Parameters->at("Received"), R"({"session":"***","result":2})");
        EXPECT_FALSE(designs[0]->Value.has_value());
        ASSERT_EQ(asserted.size(), 1u);
        EXPECT_EQ(asserted[0]->Message->rfind(
                      "Server call /Test/Echo failed with error " + std::to_string(c.code) + ".", 0),
                  0u);
    }
}

TEST(WebCallJsonEngineEventsHandler, SuccessAndProxyErrorsReportTheirReplies) {
    HandlerRig h(Rig::Idle());
    auto call = h.rig.Echo();
    h.rig.bus->Notify(data::server::CallSuccessEvent(call, R"({"result":1,"session":"abc"})"));
    h.rig.bus->Notify(data::server::CallProxyErrorEvent(call));
    const auto designs = h.Designs();
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(*designs[0]->Name, "TEST_ECHO");
    EXPECT_EQ(*designs[0]->Categories, (Strings{"Server", "Calls", "Success"}));
    EXPECT_EQ(designs[0]->Parameters->at("Received"), R"({"result":1,"session":"***"})");
    EXPECT_EQ(*designs[1]->Name, "PROXY_ERROR");
    EXPECT_EQ(*designs[1]->Categories, (Strings{"Server", "Calls", "Proxy Error", "TEST_ECHO"}));
    // The proxy event is built from the call alone, without a reply body, so a fixed sentence
    // fills "Received".
    EXPECT_EQ(designs[1]->Parameters->at("Received"),
              "Your ISP or proxy is blocking the connection to the game servers.");
    const auto asserted = h.Errors("ASSERTION_FAILED");
    ASSERT_EQ(asserted.size(), 1u);
    // The code shown is 4, as in the "Proxy:4" entry of the engine's own test, where the call
    // itself ends with errorCode 7.
    EXPECT_EQ(asserted[0]->Message->rfind(
                  "Server call /Test/Echo failed due to proxy or ISP error.\nExpected: 0 Received: 4", 0),
              0u);
}

TEST(WebCallJsonEngineEventsHandler, ClientErrorSendsACriticalErrorThenADesignEvent) {
    HandlerRig h(Rig::Idle());
    auto call = h.rig.Echo();
    // Both the exception text and the reply are broken JSON, so masking has to work on raw text
    // and cannot depend on parsing it.
    h.rig.bus->Notify(data::server::CallClientErrorEvent(
        data::server::CallException{R"(bad token near {"session":"abc")", "frame1\n"}, call,
        R"({"session":"abc",)"));
    // One error and one design event make up the two, so a client error raises no
    // ASSERTION_FAILED, unlike server and proxy errors.
    ASSERT_EQ(h.rig.analytics->events.size(), 2u);
    const auto errors = h.Errors("CLIENT_ERROR_/Test/Echo");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Severity, ErrorEvent::ESeverity::Critical);
    EXPECT_EQ(*errors[0]->Message,
              "Client failed to process reply for call /Test/Echo.\nException:bad token near "
              "{\"session\":\"***\"\nStack "
              "Trace:\nframe1\n\nReply:\n"
              R"({"session":"***",)");
    const auto designs = h.Designs();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(*designs[0]->Categories, (Strings{"Server", "Calls", "Client Critical Failure"}));
}

TEST(WebCallJsonEngineEventsHandler, DisposeStopsListening) {
    HandlerRig h(Rig::Idle());
    h.handler.Dispose();
    auto call = h.rig.Echo();
    h.rig.bus->Notify(data::server::CallSuccessEvent(call, "{}"));
    h.rig.bus->Notify(data::server::CallStartedEvent(call));
    EXPECT_TRUE(h.rig.analytics->events.empty());
}

TEST(WebCallJsonEngineEventsHandler, DestroyedHandlerLeavesTheBus) {
    Rig rig(Rig::Idle());
    {
        // No event reaches the handler while it lives, so it gets no assertion system. It leaves
        // scope without Dispose, so its destructor has to unsubscribe; otherwise the Notify below
        // would call into a dead object.
        WebCallJsonEngineEventsHandler handler{rig.bus, rig.analytics, rig.json, nullptr};
        handler.Initialize();
    }
    rig.bus->Notify(data::server::CallSuccessEvent(rig.Echo(), "{}"));
    EXPECT_TRUE(rig.analytics->events.empty());
}
