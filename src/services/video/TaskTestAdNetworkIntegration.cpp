/*
 * Passes a request for an integration check on to the ad SDK that Inject looked up; without an SDK
 * the request does nothing.
 */
#include "services/video/TaskTestAdNetworkIntegration.h"

#include "platform/di/DiContainer.h"
#include "platform/outside/IAdNetworkSdk.h"

namespace services::video {

void TaskTestAdNetworkIntegration::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    adNetwork_ = container.TryResolve<platform::outside::IAdNetworkSdk>();
}

void TaskTestAdNetworkIntegration::PerformIntegrationTest() {
    if (adNetwork_) adNetwork_->ValidateIntegration();
}

}  // namespace services::video
