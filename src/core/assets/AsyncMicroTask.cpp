#include "core/assets/AsyncMicroTask.h"

#include <exception>
#include <utility>

#include "core/assets/MainThreadQueue.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace core {

AsyncMicroTask::AsyncMicroTask(std::weak_ptr<MainThreadQueue> mainThread)
    : mainThread_(std::move(mainThread)) {}

void AsyncMicroTask::Run() {
    const auto queue = mainThread_.lock();
    if (!queue) {
        platform::Log::Error("#MicroTask# No main-thread queue: the threaded task was not run");
        return;
    }
    auto self = std::static_pointer_cast<AsyncMicroTask>(weak_from_this().lock());
    if (!self) {
        platform::Log::Error("#MicroTask# A threaded task must be held by a shared pointer to run");
        return;
    }
    // The worker hands its hold on the task to the main thread, so the task (and what its actions hold) is
    // released there.
    queue->RunOnWorker([self = std::move(self)](MainThreadQueue& mainThread) mutable {
        const std::exception_ptr error = platform::GuardedError([&self] { self->InvokeTaskToRun(); });
        mainThread.Post([self = std::move(self), error] {
            platform::Guarded("#MicroTask# Failure action of a threaded task", [&] {
                if (error) self->InvokeTaskOnError(error);
                self->Dispose();
            });
        });
    });
}

}  // namespace core
