#pragma once

#include <memory>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/CloudAnalyticsProvider.h"
#include "services/analytics/EditorAnalyticsProvider.h"
#include "services/analytics/MetricsAnalyticsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"

namespace services::analytics {

// The one analytics sink: fans every event out to the metrics, cloud, social and attribution providers,
// in that order. Design events reach the first two only.
class AnalyticsController final : public core::analytics_events::IAnalyticsProvider {
  public:
    struct Providers {
        std::shared_ptr<MetricsAnalyticsProvider> metrics;
        std::shared_ptr<SocialAnalyticsProvider> social;
        std::shared_ptr<AttributionAnalyticsProvider> attribution;
        std::shared_ptr<CloudAnalyticsProvider> cloud;
        std::shared_ptr<EditorAnalyticsProvider> editor;
    };

    AnalyticsController(Providers providers,
                        std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings);

    // Metrics, social, then cloud; the attribution provider is set up by its own start-up task.
    void Initialize() override;
    void SetUserId(const std::string& userId) override { AttributionAnalytics->SetUserId(userId); }
    void SetCurrencyCode(const std::string& currencyCode) override {
        AttributionAnalytics->SetCurrencyCode(currencyCode);
    }
    void Resume() override { SocialAnalytics->Resume(); }
    // True when analytics are off; otherwise the cloud provider's answer, and for every event but a design
    // event also the social and attribution providers' answers.
    bool SendEvent(const core::analytics_events::IEvent& event) override;
    void StartAttributionAnalytics() { AttributionAnalytics->StartAnalytics(); }

    const std::shared_ptr<MetricsAnalyticsProvider> MetricsAnalytics;
    const std::shared_ptr<SocialAnalyticsProvider> SocialAnalytics;
    const std::shared_ptr<AttributionAnalyticsProvider> AttributionAnalytics;
    const std::shared_ptr<CloudAnalyticsProvider> CloudAnalytics;
    // Held for debugging sessions; never called.
    const std::shared_ptr<EditorAnalyticsProvider> EditorAnalytics;

  private:
    std::shared_ptr<const core::analytics_events::AnalyticsSettings> settings_;
};

}  // namespace services::analytics
