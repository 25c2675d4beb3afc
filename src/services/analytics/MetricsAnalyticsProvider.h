#pragma once

#include <memory>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/outside/IProductAnalyticsSdk.h"

namespace services::analytics {

// Feeds the product-analytics service: design, business, resource, error and rewarded-video events.
// Always answers true.
class MetricsAnalyticsProvider final : public core::analytics_events::IAnalyticsProvider {
  public:
    MetricsAnalyticsProvider(std::shared_ptr<platform::outside::IProductAnalyticsSdk> sdk,
                             std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings);

    // Starts the service and replaces configured currency names without any ASCII letter by their
    // letters-only form.
    void Initialize() override;
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override;

  private:
    std::shared_ptr<platform::outside::IProductAnalyticsSdk> sdk_;
    std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings_;
};

}  // namespace services::analytics
