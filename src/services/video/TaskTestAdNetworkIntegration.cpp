#include "services/video/TaskTestAdNetworkIntegration.h"

#include "platform/di/DiContainer.h"
#include "platform/outside/IAdsIntegrationSdk.h"

namespace services::video {

void TaskTestAdNetworkIntegration::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    adsSdk_ = container.TryResolve<platform::outside::IAdsIntegrationSdk>();
}

void TaskTestAdNetworkIntegration::PerformIntegrationTest() {
    if (adsSdk_) adsSdk_->ValidateIntegration();
}

}  // namespace services::video
