#include "services/analytics/TaskInitAnalytics.h"

#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/di/DiContainer.h"

namespace services::analytics {

void TaskInitAnalytics::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    _analyticsController = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
}

void TaskInitAnalytics::DoStart() {
    dontRunAgain = true;
    if (_analyticsController) _analyticsController->Initialize();
    Complete();
}

void TaskInitAnalytics::OnApplicationPause(bool paused) {
    if (!paused && _analyticsController) _analyticsController->Resume();
}

}  // namespace services::analytics
