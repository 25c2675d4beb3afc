/*
 * Resolves the pooled controller at injection and initialises it on the first start.
 */
#include "core/kernel/TaskInitControllers.h"

#include "core/mvc/PooledByTypeController.h"
#include "platform/di/DiContainer.h"

namespace core::kernel {

void TaskInitControllers::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    pooledController_ = container.TryResolve<mvc::PooledByTypeController>();
}

void TaskInitControllers::DoStart() {
    // Set before the null test, so a run without a controller counts as the one run too.
    dontRunAgain = true;
    if (pooledController_) pooledController_->Initialize();
    Complete();
}

}  // namespace core::kernel
