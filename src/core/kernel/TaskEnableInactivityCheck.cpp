/*
 * Looks up the restart manager at injection and lifts the block on its inactivity check when the
 * task starts.
 */
#include "core/kernel/TaskEnableInactivityCheck.h"

#include "core/kernel/RestartManager.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::kernel {

void TaskEnableInactivityCheck::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    restartManager_ = container.TryResolve<RestartManager>();
}

void TaskEnableInactivityCheck::DoStart() {
    if (const auto manager = restartManager_.Get()) {
        manager->SetInactivityCheckDisabled(false);
    } else {
        platform::Log::Error("#Tasks# " + ToString() +
                             ": no RestartManager is bound; the inactivity check stays off");
    }
    // Reached on both paths: without a manager the task logs an error and still completes.
    Complete();
}

}  // namespace core::kernel
