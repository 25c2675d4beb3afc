/*
 * Takes the attribution provider at injection, initialises it when the task starts and completes
 * within the same call, with or without a provider.
 */
#include "services/analytics/TaskInitializeAttribution.h"

#include "platform/di/DiContainer.h"
#include "services/analytics/AttributionAnalyticsProvider.h"

namespace services::analytics {

void TaskInitializeAttribution::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    attribution = container.Resolve<AttributionAnalyticsProvider>();
}

void TaskInitializeAttribution::DoStart() {
    if (attribution) attribution->Initialize();
    Complete();
}

}  // namespace services::analytics
