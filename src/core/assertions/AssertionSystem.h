#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/assertions/AssertionSystemSettings.h"
#include "core/assertions/IAssertionSystem.h"
#include "platform/subscription/Subscription.h"

namespace core {

// Reports failed checks as the analytics error "ASSERTION_FAILED" (severity Debug) with the expected
// and received texts and the current stack.
class AssertionSystem : public IAssertionSystem {
  public:
    AssertionSystem(std::shared_ptr<const AssertionSystemSettings> settings,
                    std::shared_ptr<analytics_events::IAnalyticsProvider> analyticsProvider,
                    bool isDevelopmentBuild = false);
    ~AssertionSystem() override;
    AssertionSystem(const AssertionSystem&) = delete;
    AssertionSystem& operator=(const AssertionSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    bool IsEqual(const AssertedObject& expected, const AssertedObject& received,
                 std::string_view errorMessage, EErrorMode errorMode) override;
    bool IsEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) override;
    bool IsEqual(float expected, float received, std::string_view errorMessage,
                 EErrorMode errorMode) override;
    bool IsEqual(const Text& expected, const Text& received, std::string_view errorMessage,
                 EErrorMode errorMode) override;
    bool IsNotEqual(const AssertedObject& expected, const AssertedObject& received,
                    std::string_view errorMessage, EErrorMode errorMode) override;
    bool IsNotEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) override;
    bool IsNotEqual(float expected, float received, std::string_view errorMessage,
                    EErrorMode errorMode) override;
    bool IsNotEqual(const Text& expected, const Text& received, std::string_view errorMessage,
                    EErrorMode errorMode) override;
    bool IsTrue(bool received, std::string_view errorMessage, EErrorMode errorMode) override;
    bool IsFalse(bool received, std::string_view errorMessage, EErrorMode errorMode) override;

    // `passed`: whether the check held in its mode. Sends nothing when it did or reports are off.
    void SendAnalyticIfFailed(bool passed, std::string_view expected, std::string_view received,
                              std::string_view errorMessage);
    // Builds the notification text and drops it: this build shows no popups.
    void ShowNotificationIfFailed(bool passed, std::string_view expected, std::string_view received,
                                  std::string_view errorMessage);
    void ShowNotification(std::string_view title, std::string_view message);

    // |received - expected| below a relative tolerance of 1e-6, or below 8 times the smallest float.
    [[nodiscard]] static bool Approximately(float expected, float received);

  private:
    bool Report(bool condition, EErrorMode mode, std::string_view expected, std::string_view received,
                std::string_view errorMessage);

    std::shared_ptr<const AssertionSystemSettings> settings_;
    std::shared_ptr<analytics_events::IAnalyticsProvider> analyticsProvider_;
    bool isDevelopmentBuild_;
    platform::Subscription logSubscription_;
};

}  // namespace core
