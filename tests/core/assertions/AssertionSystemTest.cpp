/*
 * Checks that an assertion returns its plain condition and, depending on the error mode, sends one
 * error event with a fixed text layout. Each check runs on a Fixture whose analytics provider
 * records the events, and the tests read them back through Reports. A table covers the overloads
 * for numbers, texts, objects and booleans in both modes. The last test wires the system through
 * its installer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/assertions/AssertionSystem.h"
#include "core/wiring/DiAssertionSystemInstaller.h"
#include "platform/di/DiContainer.h"

using namespace core;
using core::analytics_events::CapturingAnalyticsProvider;
using core::analytics_events::ErrorEvent;

namespace {

// The order of the members matters: system is built from settings and analytics, and checks refers
// to system. The settings object is shared with the system, so a test can change it later.
struct Fixture {
    std::shared_ptr<AssertionSystemSettings> settings = std::make_shared<AssertionSystemSettings>();
    std::shared_ptr<CapturingAnalyticsProvider> analytics = std::make_shared<CapturingAnalyticsProvider>();
    AssertionSystem system{settings, analytics};
    IAssertionSystem& checks = system;  // the defaults of the optional arguments live on the interface

    // The pointers are not owned; use them only while this Fixture lives and no further events are
    // being recorded.
    std::vector<const ErrorEvent*> Reports() const { return analytics->EventsOf<ErrorEvent>(); }
};

// The report text up to (not including) the stack.
std::string Head(const ErrorEvent& e) {
    const std::string& text = *e.Message;
    // The stack differs between builds and machines, so it is cut off before comparing. Without a
    // stack marker, find gives npos and the whole text is returned.
    return text.substr(0, text.find("\nStack: "));
}

// Gives the object checks something to point at. Two of them with equal contents must still count
// as different objects.
struct Thing {
    int n;
};

}  // namespace

TEST(AssertionSystem, FailedIntCheckSendsOneReportWithMessageTextsAndStack) {
    Fixture f;
    // The expected value comes first and the received one second, as the report text confirms.
    EXPECT_FALSE(f.checks.IsEqual(0, 500, "Server call x failed."));
    const auto reports = f.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(*reports[0]->Name, "ASSERTION_FAILED");
    EXPECT_EQ(reports[0]->Severity, ErrorEvent::ESeverity::Debug);
    const std::string& text = *reports[0]->Message;
    // Calling rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Server call x failed.\nExpected: 0 Received: 500\nStack: ", 0), 0u) << text;
    // Longer than the prefix means that some stack text follows the marker.
    EXPECT_GT(text.size(), std::string("Server call x failed.\nExpected: 0 Received: 500\nStack: ").size());
}

TEST(AssertionSystem, ReportsOffStillReturnTheCondition) {
    Fixture f;
    // Takes effect although the system is already built, because the system reads the shared
    // settings at the time of the check.
    f.settings->SendAnalyticOnError = false;
    EXPECT_FALSE(f.checks.IsEqual(1, 2));
    // The condition is true and the mode is OnTrue, so this call would send a report if reports
    // were on.
    EXPECT_TRUE(f.checks.IsNotEqual(1, 2, "m", EErrorMode::OnTrue));
    EXPECT_TRUE(f.analytics->events.empty());
}

TEST(AssertionSystem, EveryCheckReturnsItsConditionAndReportsPerModeWithItsTexts) {
    Thing a{1}, b{1};
    const auto objA = AssertedObject::Of(&a, "thing");
    const auto objB = AssertedObject::Of(&b, "thing");  // same text, different object
    // The field returns holds the bare condition, which the mode never alters; head is the report
    // expected for that mode. IsEqual(3, 3) returns true in both modes, but only OnTrue reports
    // it.
    struct Case {
        const char* name;
        std::function<bool(IAssertionSystem&)> check;
        bool returns;
        const char* head;  // nullptr: no report
    };
    // The texts are compared exactly, and the wording after "Expected:" varies with overload and
    // mode, so a change in wording shows up here. Floats about 0.0000005 apart count as equal,
    // those 0.00001 apart do not. Text comparison respects case, and a missing text differs from
    // an empty one although both print as nothing.
    const Case cases[] = {
        {"int equal", [](auto& s) { return s.IsEqual(3, 3, "m"); }, true, nullptr},
        {"int equal OnTrue", [](auto& s) { return s.IsEqual(3, 3, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: Not 3 Received: 3"},
        {"int not equal", [](auto& s) { return s.IsNotEqual(3, 3, "m"); }, false,
         "m\nExpected: 3 Received: 3"},
        {"int not equal OnTrue", [](auto& s) { return s.IsNotEqual(3, 4, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: Not 3 Received: 4"},
        {"float within tolerance", [](auto& s) { return s.IsEqual(1.0f, 1.0000005f, "m"); }, true, nullptr},
        {"float outside tolerance", [](auto& s) { return s.IsEqual(1.0f, 1.00001f, "m"); }, false,
         "m\nExpected: 1 Received: 1.00001"},
        {"float not equal", [](auto& s) { return s.IsNotEqual(0.5f, 0.5f, "m"); }, false,
         "m\nExpected: NOT 0.5 Received: 0.5"},
        {"float not equal OnTrue", [](auto& s) { return s.IsNotEqual(0.5f, 2.0f, "m", EErrorMode::OnTrue); },
         true, "m\nExpected: NOT Not 0.5 Received: 2"},
        {"text equal", [](auto& s) { return s.IsEqual(std::string("ab"), std::string("ab"), "m"); }, true,
         nullptr},
        {"text differs by case", [](auto& s) { return s.IsEqual(std::string("ab"), std::string("AB"), "m"); },
         false, "m\nExpected: ab Received: AB"},
        {"two none texts are equal", [](auto& s) { return s.IsEqual(std::nullopt, std::nullopt, "m"); }, true,
         nullptr},
        {"none text vs empty", [](auto& s) { return s.IsEqual(std::nullopt, std::string(""), "m"); }, false,
         "m\nExpected:  Received: "},
        {"text not equal OnTrue",
         [](auto& s) { return s.IsNotEqual(std::string("a"), std::string("b"), "m", EErrorMode::OnTrue); },
         true, "m\nExpected: Not a Received: b"},
        {"same object", [&](auto& s) { return s.IsEqual(objA, objA, "m"); }, true, nullptr},
        {"equal-looking objects differ", [&](auto& s) { return s.IsEqual(objA, objB, "m"); }, false,
         "m\nExpected: thing Received: thing"},
        {"object vs none OnTrue",
         [&](auto& s) {
             // Two None objects count as the same, so the condition is true, and OnTrue turns that
             // into a report that prints them as null.
             return s.IsEqual(AssertedObject::None(), AssertedObject::None(), "m", EErrorMode::OnTrue);
         },
         true, "m\nExpected: Not null Received: null"},
        {"not same object fails on same", [&](auto& s) { return s.IsNotEqual(objA, objA, "m"); }, false,
         "m\nExpected: Not thing Received: thing"},
        {"not same object OnTrue", [&](auto& s) { return s.IsNotEqual(objA, objB, "m", EErrorMode::OnTrue); },
         true, "m\nExpected: Not Not thing Received: thing"},
        {"not none object",
         [&](auto& s) { return s.IsNotEqual(AssertedObject::None(), AssertedObject::None(), "m"); }, false,
         "m\nExpected: Not null Received: null"},
        {"not none object OnTrue",
         [&](auto& s) { return s.IsNotEqual(AssertedObject::None(), objA, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: null Received: thing"},
        {"is true fails", [](auto& s) { return s.IsTrue(false, "m"); }, false,
         "m\nExpected: true Received: False"},
        {"is true OnTrue", [](auto& s) { return s.IsTrue(true, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: false Received: True"},
        {"is false passes", [](auto& s) { return s.IsFalse(false, "m"); }, true, nullptr},
        {"is false fails", [](auto& s) { return s.IsFalse(true, "m"); }, false,
         "m\nExpected: false Received: True"},
        {"is false OnTrue", [](auto& s) { return s.IsFalse(false, "m", EErrorMode::OnTrue); }, true,
         "m\nExpected: true Received: False"},
        {"default message", [](auto& s) { return s.IsEqual(1, 2); }, false,
         "Failed Assertion\nExpected: 1 Received: 2"},
    };
    for (const auto& c : cases) {
        // A new Fixture per row keeps reports from earlier rows out of the count.
        Fixture f;
        // The system is passed on as IAssertionSystem, so rows that omit the message or the mode
        // get the interface's default arguments.
        EXPECT_EQ(c.check(f.system), c.returns) << c.name;
        const auto reports = f.Reports();
        if (c.head == nullptr) {
            EXPECT_TRUE(reports.empty()) << c.name;
        } else {
            // Must stop the test on a mismatch, since reports[0] is read next.
            ASSERT_EQ(reports.size(), 1u) << c.name;
            EXPECT_EQ(Head(*reports[0]), c.head) << c.name;
        }
    }
}

TEST(AssertionSystem, InstallerBindsOneInstanceUnderInterfaceAndSelf) {
    platform::DiContainer container;
    auto analytics = std::make_shared<CapturingAnalyticsProvider>();
    // The analytics provider is the only thing bound by hand; the installer has to supply the
    // rest.
    container.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(analytics);
    DiAssertionSystemInstaller installer;
    container.Install(installer);
    container.Finalize();
    auto viaInterface = container.Resolve<IAssertionSystem>();
    ASSERT_NE(viaInterface, nullptr);
    // The two pointers have different types, so the concrete one is converted to the interface
    // first; only then does comparing them show that they are one object.
    EXPECT_EQ(static_cast<IAssertionSystem*>(container.Resolve<AssertionSystem>().get()), viaInterface.get());
    // Shows that the installed system reports to the provider bound above and that reports are on
    // without any setup.
    viaInterface->IsTrue(false);
    EXPECT_EQ(analytics->EventsOf<ErrorEvent>().size(), 1u);
}
