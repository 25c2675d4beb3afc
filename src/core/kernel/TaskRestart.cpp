/*
 * Resolves the restart manager at injection and calls its Restart when the task starts.
 */
#include "core/kernel/TaskRestart.h"

#include "core/kernel/RestartManager.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::kernel {

void TaskRestart::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    restartManager_ = container.TryResolve<RestartManager>();
}

void TaskRestart::DoStart() {
    if (const auto manager = restartManager_.Get()) {
        manager->Restart();
    } else {
        platform::Log::Error("#Tasks# " + ToString() + ": no RestartManager is bound; nothing restarts");
    }
    // Runs after Restart() has returned, and also when no manager is bound, so the task does not
    // stay pending.
    Complete();
}

}  // namespace core::kernel
