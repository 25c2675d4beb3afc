/*
 * Wraps each task body in a driving routine that awaits the body, catches what it throws and then
 * settles the task. The runner owns the routine states through running_, while the scheduler holds
 * them weakly. Start lists the entry before handing it to the scheduler, because the first step
 * runs synchronously and may already call back into the runner.
 */
#include "platform/routines/TaskRunner.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/RoutineState.h"

namespace platform {

std::string TaskState::ErrorText() const { return failed() ? ExceptionMessage(error_) : std::string(); }

void TaskState::ThrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
    if (failed()) throw std::runtime_error("task failed");
}

TaskRunner::TaskRunner(RoutineScheduler& scheduler, std::string name)
    : scheduler_(scheduler), name_(std::move(name)) {}

TaskRunner::~TaskRunner() { StopAll(); }

Routine TaskRunner::Drive(std::shared_ptr<TaskState> task, Routine work, void (*complete)(TaskState&)) {
    // Named, not a temporary: g++ 12 may destroy a temporary of a co_await expression twice.
    CatchingRoutine caught = Catching(std::move(work));
    const std::exception_ptr error = co_await std::move(caught);
    // A body that called Complete itself has settled the task, so the default result must not
    // overwrite its value.
    if (task->isDone()) co_return;
    if (error) {
        Log::Error("#Task# A task of " + name_ + " failed: " + ExceptionMessage(error));
        task->FailWith(error);
    } else {
        complete(*task);
    }
}

void TaskRunner::Start(const std::shared_ptr<TaskState>& task, Routine drive,
                       std::shared_ptr<void> callable) {
    // Ended entries stay listed until a later Start or StopAll, which is why runningCount filters
    // them.
    Prune();
    auto state = std::make_shared<detail::RoutineState>(weak_from_this(), name_, std::move(drive),
                                                        std::move(callable));
    running_.push_back({state, task});
    scheduler_.Start(state);
}

void TaskRunner::Prune() {
    std::erase_if(running_, [](const Running& entry) { return !entry.state->IsRunning(); });
}

void TaskRunner::StopAll() {
    // Walks a detached list, since destroying frames can run destructors that reach this runner
    // and change running_.
    const auto running = std::exchange(running_, {});
    for (const auto& entry : running) {
        entry.state->Stop();
        // Stopping a waiting routine destroys Drive's frame and its task reference, so the lock
        // succeeds only if someone else still holds the task.
        if (const auto task = entry.task.lock(); task && !task->isDone())
            task->FailWith(std::make_exception_ptr(std::runtime_error("stopped")));
    }
    // One that is executing ends after its current step: keep it until then.
    for (const auto& entry : running) {
        if (entry.state->IsRunning()) running_.push_back(entry);
    }
}

std::size_t TaskRunner::runningCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](const Running& entry) {
        return entry.state->IsRunning() && !entry.state->stopRequested();
    }));
}

}  // namespace platform
