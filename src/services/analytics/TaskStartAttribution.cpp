/*
 * Asks the analytics controller to start attribution and completes in the same call; a null
 * controller skips only the start.
 */
#include "services/analytics/TaskStartAttribution.h"

#include "platform/di/DiContainer.h"
#include "services/analytics/AnalyticsController.h"

namespace services::analytics {

void TaskStartAttribution::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    controller = container.Resolve<AnalyticsController>();
}

void TaskStartAttribution::DoStart() {
    if (controller) controller->StartAttributionAnalytics();
    Complete();
}

}  // namespace services::analytics
