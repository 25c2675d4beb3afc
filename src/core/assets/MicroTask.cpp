/*
 * Runs a list of actions in order and passes the first error to a list of failure actions. Run
 * goes through the virtual SafeExecution, which a derived task can replace to run its work another
 * way.
 */
#include "core/assets/MicroTask.h"

#include <utility>

#include "platform/log/Guarded.h"

namespace core {

MicroTask::MicroTask(Action taskToRun, ErrorAction taskOnError) {
    SetTaskToRun(std::move(taskToRun));
    AppendErrorAction(std::move(taskOnError));
}

Promise& MicroTask::Then(Action thenAction) {
    if (thenAction) taskToRun_.push_back(std::move(thenAction));
    return *this;
}

void MicroTask::Run() { SafeExecution(); }

void MicroTask::SafeExecution() {
    // With no failure action held, the error goes no further and Run returns normally.
    if (const auto error = platform::GuardedError([this] { InvokeTaskToRun(); })) InvokeTaskOnError(error);
    Dispose();
}

void MicroTask::Dispose() {
    taskToRun_.clear();
    taskOnError_.clear();
}

void MicroTask::SetTaskToRun(Action taskToRun) {
    // Clearing first also drops follow-ups already chained with Then, as they share this list.
    taskToRun_.clear();
    if (taskToRun) taskToRun_.push_back(std::move(taskToRun));
}

void MicroTask::AppendErrorAction(ErrorAction taskOnError) {
    if (taskOnError) taskOnError_.push_back(std::move(taskOnError));
}

bool MicroTask::HoldsActions() const { return !taskToRun_.empty() || !taskOnError_.empty(); }

void MicroTask::InvokeTaskToRun() const {
    // A copy: an action may chain more work onto this task while it runs.
    const auto actions = taskToRun_;
    for (const auto& action : actions) action();
}

void MicroTask::InvokeTaskOnError(const std::exception_ptr& error) const {
    // A copy, so a failure action may change the task's list while this loop runs.
    const auto actions = taskOnError_;
    for (const auto& action : actions) action(error);
}

}  // namespace core
