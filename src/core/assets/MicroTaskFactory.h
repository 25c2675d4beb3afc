#pragma once

#include <exception>
#include <memory>
#include <variant>

#include "core/assets/AsyncMicroTask.h"
#include "core/assets/MicroTask.h"
#include "core/assets/RoutineMicroTask.h"

namespace core {

class MainThreadQueue;

// Builds micro tasks with a failure action filled in: without one given, a failure ends in the error
// "task failed" raised to whoever ran the task.
class MicroTaskFactory {
  public:
    using TaskToRun = std::variant<std::monostate, MicroTask::Action, RoutineMicroTask::RoutineFunction>;

    static std::shared_ptr<MicroTask> CreateMicroTask(MicroTask::Action taskToRun,
                                                      MicroTask::ErrorAction taskOnError = {});
    static std::shared_ptr<AsyncMicroTask> CreateAsyncMicroTask(std::weak_ptr<MainThreadQueue> mainThread,
                                                                MicroTask::Action taskToRun,
                                                                MicroTask::ErrorAction taskOnError = {});
    static std::shared_ptr<RoutineMicroTask> CreateRoutineMicroTask(
        platform::Ref<platform::Component> monob, RoutineMicroTask::RoutineFunction taskToRun,
        MicroTask::ErrorAction taskOnError = {});

    // Appends the failure action (DefaultErrorAction when none) after the task's own, then stores the work:
    // a routine function only into a routine task, a plain action only into another task; a kind that does
    // not fit the task, like none, leaves its work empty.
    static void PopulateTask(MicroTask& task, TaskToRun taskToRun, MicroTask::ErrorAction taskOnError);
    // Raises the error "task failed"; the error it is given is not kept.
    static void DefaultErrorAction(const std::exception_ptr& error);
};

}  // namespace core
