/*
 * Resolves the kernel at injection and calls its StopTasks when the task starts.
 */
#include "core/kernel/TaskStopKernel.h"

#include "core/kernel/Kernel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::kernel {

void TaskStopKernel::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    kernel_ = container.TryResolve<Kernel>();
}

void TaskStopKernel::DoStart() {
    if (const auto kernel = kernel_.Get()) {
        kernel->StopTasks();
    } else {
        platform::Log::Error("#Tasks# " + ToString() + ": no Kernel is bound");
    }
    // Comes after the stop request, and is reached without a kernel too, once the error is logged.
    Complete();
}

}  // namespace core::kernel
