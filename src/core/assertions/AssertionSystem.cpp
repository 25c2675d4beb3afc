/*
 * Turns a check into a condition, renders the expected and received values as text and, when the
 * check fails in its mode, sends one analytics event with the stack. The IsEqual, IsNotEqual,
 * IsTrue and IsFalse overloads end in Report, which works out pass or fail from condition and
 * mode, hands that to SendAnalyticIfFailed and gives the plain condition back. Checks work without
 * Initialize: that call only opens the log subscription of development builds, which Dispose ends.
 */
#include "core/assertions/AssertionSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/analytics_events/ErrorEvent.h"
#include "core/assertions/StackTrace.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace core {
namespace {

using analytics_events::ErrorEvent;

constexpr std::string_view kNot = "Not ";

// Words the expectation of an equality check for its mode: with 5 expected, OnFalse gives "5",
// while OnTrue, which fails when the values match, gives "Not 5".
std::string WithNot(EErrorMode mode, std::string text) {
    return mode == EErrorMode::OnTrue ? std::string(kNot) + text : text;
}

// The address decides, not the text, so a null object prints as "null" whatever text it carries.
std::string ObjectText(const AssertedObject& object) { return object.address ? object.text : "null"; }

// A none text prints as nothing, just like an empty one, although the two compare as different.
std::string TextOf(const IAssertionSystem::Text& text) { return text.value_or(std::string()); }

}  // namespace

// Either pointer may be null: the checks still return their conditions, and only the reports are
// dropped.
AssertionSystem::AssertionSystem(std::shared_ptr<const AssertionSystemSettings> settings,
                                 std::shared_ptr<analytics_events::IAnalyticsProvider> analyticsProvider,
                                 bool isDevelopmentBuild)
    : settings_(std::move(settings)),
      analyticsProvider_(std::move(analyticsProvider)),
      isDevelopmentBuild_(isDevelopmentBuild) {}

AssertionSystem::~AssertionSystem() { Dispose(); }

void AssertionSystem::Initialize() {
    // A second call while subscribed does nothing, so one exception is not handled twice.
    if (!isDevelopmentBuild_ || logSubscription_.IsActive()) return;
    // The handler captures nothing, so it holds no pointer to this object.
    logSubscription_ = platform::Log::Subscribe([](platform::LogType type, const std::string& message) {
        if (type != platform::LogType::Exception) return;
        // The exception text is prepared for an on-screen report this build never shows.
        const std::string report = message + "\nStack: " + CurrentStackTrace();
        (void)report;
    });
}

void AssertionSystem::Dispose() { logSubscription_.Unsubscribe(); }

// The tolerance grows with the larger magnitude: 100 against 100.00005 passes (tolerance about
// 0.0001), 100 against 100.001 does not. The fixed floor is what makes 0 equal 0, since the
// comparison is strict and the relative part is then 0. NaN equals nothing, itself included.
bool AssertionSystem::Approximately(float expected, float received) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(expected), std::fabs(received)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(received - expected) < tolerance;
}

bool AssertionSystem::IsEqual(const AssertedObject& expected, const AssertedObject& received,
                              std::string_view errorMessage, EErrorMode errorMode) {
    // Identity only: two objects with the same text at different addresses differ, and two nulls
    // are equal.
    const bool condition = expected.address == received.address;
    return Report(condition, errorMode, WithNot(errorMode, ObjectText(expected)), ObjectText(received),
                  errorMessage);
}

bool AssertionSystem::IsEqual(int expected, int received, std::string_view errorMessage,
                              EErrorMode errorMode) {
    return Report(expected == received, errorMode, WithNot(errorMode, platform::ToText(expected)),
                  platform::ToText(received), errorMessage);
}

bool AssertionSystem::IsEqual(float expected, float received, std::string_view errorMessage,
                              EErrorMode errorMode) {
    return Report(Approximately(expected, received), errorMode,
                  WithNot(errorMode, platform::ToText(expected)), platform::ToText(received), errorMessage);
}

bool AssertionSystem::IsEqual(const Text& expected, const Text& received, std::string_view errorMessage,
                              EErrorMode errorMode) {
    // Compares the optionals themselves, so none equals none but not an empty text.
    return Report(expected == received, errorMode, WithNot(errorMode, TextOf(expected)), TextOf(received),
                  errorMessage);
}

bool AssertionSystem::IsNotEqual(const AssertedObject& expected, const AssertedObject& received,
                                 std::string_view errorMessage, EErrorMode errorMode) {
    const bool condition = expected.address != received.address;
    std::string expectedText;
    if (expected.address) {
        expectedText = WithNot(errorMode, std::string(kNot) + expected.text);
    } else {
        // A null expectation carries no text, so the words are picked by mode. An OnFalse failure
        // means both were null, hence "Not null"; an OnTrue failure means an object came where
        // null was wanted.
        expectedText = errorMode == EErrorMode::OnTrue ? "null" : "Not null";
    }
    return Report(condition, errorMode, expectedText, ObjectText(received), errorMessage);
}

bool AssertionSystem::IsNotEqual(int expected, int received, std::string_view errorMessage,
                                 EErrorMode errorMode) {
    return Report(expected != received, errorMode, WithNot(errorMode, platform::ToText(expected)),
                  platform::ToText(received), errorMessage);
}

bool AssertionSystem::IsNotEqual(float expected, float received, std::string_view errorMessage,
                                 EErrorMode errorMode) {
    return Report(!Approximately(expected, received), errorMode,
                  "NOT " + WithNot(errorMode, platform::ToText(expected)), platform::ToText(received),
                  errorMessage);
}

bool AssertionSystem::IsNotEqual(const Text& expected, const Text& received, std::string_view errorMessage,
                                 EErrorMode errorMode) {
    return Report(expected != received, errorMode, WithNot(errorMode, TextOf(expected)), TextOf(received),
                  errorMessage);
}

bool AssertionSystem::IsTrue(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    // The expected word is the value that would have passed: in OnTrue mode a true condition
    // fails, so the report reads "Expected: false Received: true".
    return Report(received, errorMode, errorMode == EErrorMode::OnTrue ? "false" : "true",
                  platform::ToText(received), errorMessage);
}

bool AssertionSystem::IsFalse(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    return Report(!received, errorMode, errorMode == EErrorMode::OnTrue ? "true" : "false",
                  platform::ToText(received), errorMessage);
}

// The caller gets the condition, not the verdict: a true condition in OnTrue mode is reported as a
// failure and still returns true. The views may point at temporaries of the calling check, valid
// only until this returns, so they must not be stored.
bool AssertionSystem::Report(bool condition, EErrorMode mode, std::string_view expected,
                             std::string_view received, std::string_view errorMessage) {
    const bool passed = mode == EErrorMode::OnFalse ? condition : !condition;
    SendAnalyticIfFailed(passed, expected, received, errorMessage);
    return condition;
}

void AssertionSystem::SendAnalyticIfFailed(bool passed, std::string_view expected, std::string_view received,
                                           std::string_view errorMessage) {
    // Leaving here spares passed checks the stack capture, the costly part; their value texts have
    // already been built by then.
    if (passed || !settings_ || !settings_->SendAnalyticOnError || !analyticsProvider_) return;
    // Copies the views into an owned string that moves into the event. IsEqual(3, 4) with the
    // default message gives "Failed Assertion", then "Expected: 3 Received: 4", then the stack.
    std::string text(errorMessage);
    text += "\nExpected: ";
    text += expected;
    text += " Received: ";
    text += received;
    text += "\nStack: ";
    text += CurrentStackTrace();
    analyticsProvider_->SendEvent(
        ErrorEvent("ASSERTION_FAILED", ErrorEvent::ESeverity::Debug, std::move(text)));
}

void AssertionSystem::ShowNotificationIfFailed(bool passed, std::string_view expected,
                                               std::string_view received, std::string_view errorMessage) {
    // Looks at the verdict alone; the settings, ShowPopupOnError among them, are not consulted.
    if (passed) return;
    // Built as the popup would show it, then dropped: no caller displays it.
    const std::string text = std::string(errorMessage) + "\nExpected: " + std::string(expected) +
                             "\nReceived: " + std::string(received) + "\nStack: ";
    (void)text;
}

void AssertionSystem::ShowNotification(std::string_view title, std::string_view message) {
    (void)title;
    (void)message;
}

}  // namespace core
