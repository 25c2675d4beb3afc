/*
 * Hands start-up and the return from a pause on to an optional analytics provider; without one the
 * task still completes.
 */
#include "services/analytics/TaskInitAnalytics.h"

#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/di/DiContainer.h"

namespace services::analytics {

void TaskInitAnalytics::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    analyticsController_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
}

void TaskInitAnalytics::DoStart() {
    // Set before Complete, so whatever completion sets off already sees the flag.
    dontRunAgain = true;
    if (analyticsController_) analyticsController_->Initialize();
    Complete();
}

void TaskInitAnalytics::OnApplicationPause(bool paused) {
    if (!paused && analyticsController_) analyticsController_->Resume();
}

}  // namespace services::analytics
