/*
 * Passes each event through the providers in a fixed order and combines their answers into one.
 * With settings present and analytics off, nothing is sent and the answer is true; missing
 * settings count as on. The metrics, social, cloud and attribution pointers must not be null, as
 * they are used unchecked.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "services/analytics/ErrorMessageCut.h"

namespace services::analytics {

namespace ae = core::analytics_events;

AnalyticsController::AnalyticsController(Providers providers,
                                         std::shared_ptr<const ae::AnalyticsSettings> settings)
    : MetricsAnalytics(std::move(providers.metrics)),
      SocialAnalytics(std::move(providers.social)),
      AttributionAnalytics(std::move(providers.attribution)),
      CloudAnalytics(std::move(providers.cloud)),
      EditorAnalytics(std::move(providers.editor)),
      settings_(std::move(settings)) {}

void AnalyticsController::Initialize() {
    MetricsAnalytics->Initialize();
    SocialAnalytics->Initialize();
    CloudAnalytics->Initialize();
}

bool AnalyticsController::SendEvent(const ae::IEvent& event) {
    if (settings_ && !settings_->areAnalyticsEnabled()) return true;
    // The metrics service cuts long error messages; every later provider sees the cut message too.
    const ae::IEvent* routed = &event;
    // Declared outside the if block because routed may point into it until the last provider has
    // been called.
    std::optional<ae::ErrorEvent> cutError;
    if (const auto* error = dynamic_cast<const ae::ErrorEvent*>(&event)) {
        cutError.emplace(*error);
        if (CutErrorMessage(*cutError)) routed = &*cutError;
    }
    MetricsAnalytics->SendEvent(*routed);
    const bool cloud = CloudAnalytics->SendEvent(*routed);
    if (dynamic_cast<const ae::DesignEvent*>(routed)) return cloud;
    // Both answers are stored before they are combined, so a false from one provider cannot stop
    // the next from receiving the event.
    const bool social = SocialAnalytics->SendEvent(*routed);
    const bool attribution = AttributionAnalytics->SendEvent(*routed);
    return cloud && social && attribution;
}

}  // namespace services::analytics
