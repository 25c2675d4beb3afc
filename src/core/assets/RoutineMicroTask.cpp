/*
 * Runs a task's work as a routine on a host component, so it can span several frames.
 * SafeExecution checks the host and starts Execute, which awaits the work, runs the follow-ups if
 * no failure was reported, and disposes the task. The fail_ mark links the two: the failure
 * actions set it and Execute reads it.
 */
#include "core/assets/RoutineMicroTask.h"

#include <stdexcept>
#include <utility>

#include "platform/objects/GameObject.h"

namespace core {

RoutineMicroTask::RoutineMicroTask(platform::Ref<platform::Component> monob) : monob_(std::move(monob)) {
    // The first failure action only marks the task; the given ones follow it.
    AppendErrorAction([this](const std::exception_ptr&) { fail_ = true; });
}

RoutineMicroTask::RoutineMicroTask(platform::Ref<platform::Component> monob, RoutineFunction taskToRun,
                                   ErrorAction taskOnError)
    : RoutineMicroTask(std::move(monob)) {
    routine_ = std::move(taskToRun);
    AppendErrorAction(std::move(taskOnError));
}

Promise& RoutineMicroTask::Then(Action thenAction) {
    // Follow-ups have their own list here, because they must wait for the routine to end.
    if (thenAction) thenAction_.push_back(std::move(thenAction));
    return *this;
}

void RoutineMicroTask::SafeExecution() {
    const auto host = monob_.Get();
    if (!host) {
        InvokeTaskOnError(
            std::make_exception_ptr(std::runtime_error("the component to run the routine on is gone")));
        return;
    }
    // Locking the weak pointer yields null for a task no shared pointer owns, where
    // shared_from_this would throw; the failure actions can then be told.
    auto self = std::static_pointer_cast<RoutineMicroTask>(weak_from_this().lock());
    if (!self) {
        InvokeTaskOnError(
            std::make_exception_ptr(std::logic_error("a routine task must be held by a shared pointer")));
        return;
    }
    // The routine keeps the task alive until it ends.
    host->StartRoutine([self]() { return self->Execute(); });
}

platform::Routine RoutineMicroTask::Execute() {
    if (routine_) {
        const auto self = std::static_pointer_cast<RoutineMicroTask>(shared_from_this());
        // Locals, not temporaries of the co_await expression: those must not live across the suspension.
        const ErrorAction reportError = [self](const std::exception_ptr& error) {
            self->InvokeTaskOnError(error);
        };
        // The work gets reportError to announce a failure, which runs the failure actions at once,
        // while the routine may still be going.
        platform::Routine work = routine_(reportError);
        co_await std::move(work);
    }
    // A reported failure skips the follow-ups, but Dispose below still runs.
    if (!fail_) {
        const auto actions = thenAction_;
        for (const auto& action : actions) action();
    }
    Dispose();
}

void RoutineMicroTask::Dispose() {
    MicroTask::Dispose();
    routine_ = nullptr;
    thenAction_.clear();
    // Letting go of the host as well means a second Run finds neither a component nor a failure
    // action to call.
    monob_.Reset();
}

bool RoutineMicroTask::HoldsActions() const {
    return MicroTask::HoldsActions() || static_cast<bool>(routine_) || !thenAction_.empty();
}

}  // namespace core
