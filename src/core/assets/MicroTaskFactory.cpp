/*
 * Creates the three kinds of task and fills each through PopulateTask, which picks the slot for
 * the work by the task's runtime type. The work travels as a variant, so one method serves plain
 * and routine tasks alike.
 */
#include "core/assets/MicroTaskFactory.h"

#include <stdexcept>
#include <utility>

namespace core {

std::shared_ptr<MicroTask> MicroTaskFactory::CreateMicroTask(MicroTask::Action taskToRun,
                                                             MicroTask::ErrorAction taskOnError) {
    auto task = std::make_shared<MicroTask>();
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

std::shared_ptr<AsyncMicroTask> MicroTaskFactory::CreateAsyncMicroTask(
    std::weak_ptr<MainThreadQueue> mainThread, MicroTask::Action taskToRun,
    MicroTask::ErrorAction taskOnError) {
    auto task = std::make_shared<AsyncMicroTask>(std::move(mainThread));
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

std::shared_ptr<RoutineMicroTask> MicroTaskFactory::CreateRoutineMicroTask(
    platform::Ref<platform::Component> monob, RoutineMicroTask::RoutineFunction taskToRun,
    MicroTask::ErrorAction taskOnError) {
    auto task = std::make_shared<RoutineMicroTask>(std::move(monob));
    PopulateTask(*task, std::move(taskToRun), std::move(taskOnError));
    return task;
}

void MicroTaskFactory::PopulateTask(MicroTask& task, TaskToRun taskToRun,
                                    MicroTask::ErrorAction taskOnError) {
    // The failure action is appended, not set, so one the task added in its constructor runs
    // earlier. That matters for a routine task: its failure mark is set before DefaultErrorAction
    // throws.
    task.AppendErrorAction(taskOnError ? std::move(taskOnError)
                                       : MicroTask::ErrorAction(&DefaultErrorAction));
    // The routine case returns early because its work belongs in SetRoutine, not in the plain
    // action list.
    if (auto* routineTask = dynamic_cast<RoutineMicroTask*>(&task)) {
        auto* routine = std::get_if<RoutineMicroTask::RoutineFunction>(&taskToRun);
        routineTask->SetRoutine(routine ? std::move(*routine) : RoutineMicroTask::RoutineFunction());
        return;
    }
    // get_if gives null when the variant holds another kind, which leaves the task with an empty
    // action instead of throwing.
    auto* action = std::get_if<MicroTask::Action>(&taskToRun);
    task.SetTaskToRun(action ? std::move(*action) : MicroTask::Action());
}

void MicroTaskFactory::DefaultErrorAction(const std::exception_ptr& error) {
    (void)error;
    throw std::runtime_error("task failed");
}

}  // namespace core
