#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/outside/IConsentSdk.h"
#include "platform/outside/IMessagingAnalyticsSdk.h"

namespace services::analytics {

// Feeds the messaging platform's analytics with bare event names. Answers false until initialised and
// when the service fails to log.
class CloudAnalyticsProvider final : public core::analytics_events::IAnalyticsProvider {
  public:
    CloudAnalyticsProvider(std::shared_ptr<platform::outside::IMessagingAnalyticsSdk> sdk,
                           std::shared_ptr<const platform::outside::IConsentSdk> consent);

    // Marks the provider initialised and grants the four consent kinds only when consent was obtained.
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override;

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    // The name an event is logged under; none when the service takes nothing for it.
    [[nodiscard]] static std::optional<std::string> EventName(const core::analytics_events::IEvent& event);

  private:
    bool LogEvent(const std::string& name);

    std::shared_ptr<platform::outside::IMessagingAnalyticsSdk> sdk_;
    std::shared_ptr<const platform::outside::IConsentSdk> consent_;
    bool initialized_ = false;
};

}  // namespace services::analytics
