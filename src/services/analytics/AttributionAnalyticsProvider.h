#pragma once

#include <memory>
#include <string>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/localization/CultureInfo.h"
#include "platform/outside/IAttributionSdk.h"
#include "services/analytics/AttributionCallbackObject.h"
#include "services/analytics/AttributionSettings.h"

namespace services::analytics {

// Feeds the install-attribution service. Set up and started by its own start-up tasks; the one provider
// told the user id and the currency code.
class AttributionAnalyticsProvider final : public core::analytics_events::IAnalyticsProvider {
  public:
    AttributionAnalyticsProvider(
        std::shared_ptr<platform::outside::IAttributionSdk> sdk,
        std::shared_ptr<const AttributionSettings> attributionSettings,
        platform::Ref<AttributionCallbackObject> callbackObject,
        std::shared_ptr<const core::analytics_events::AnalyticsSettings> analyticsSettings);

    // Sets the service up once.
    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void SetCurrencyCode(const std::string& currencyCode) override;
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override;

    // Starts the service once.
    void StartAnalytics();
    // Empty without an attribution service.
    [[nodiscard]] std::string GetAttributionId() const {
        return sdk_ ? sdk_->GetAttributionId() : std::string();
    }
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] bool IsStarted() const { return started_; }

    // The device's current number culture, used for the rating values.
    void SetCurrentCulture(const platform::CultureInfo& culture) { culture_ = &culture; }

  private:
    std::shared_ptr<platform::outside::IAttributionSdk> sdk_;
    std::shared_ptr<const AttributionSettings> attributionSettings_;
    platform::Ref<AttributionCallbackObject> callbackObject_;
    std::shared_ptr<const core::analytics_events::AnalyticsSettings> analyticsSettings_;
    const platform::CultureInfo* culture_ = &platform::CultureInfo::Invariant();
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace services::analytics
