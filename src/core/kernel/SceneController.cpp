/*
 * Runs a scene's enter or exit task set, stopping both sets first so that the two do not run side
 * by side. Enter and Exit only start the tasks. EnterAndWait and ExitAndWait share RunAndWait,
 * which also polls the manager until its boot completes.
 */
#include "core/kernel/SceneController.h"

#include "core/kernel/TaskManager.h"

namespace core::kernel {

void SceneController::StopTasks() {
    if (const auto enter = enterTasks.Get()) enter->StopTasks();
    if (const auto exit = exitTasks.Get()) exit->StopTasks();
}

void SceneController::Enter() {
    StopTasks();
    if (const auto enter = enterTasks.Get()) enter->StartTasks();
}

void SceneController::Exit() {
    StopTasks();
    if (const auto exit = exitTasks.Get()) exit->StartTasks();
}

platform::Routine SceneController::EnterAndWait() {
    return RunAndWait(std::static_pointer_cast<SceneController>(shared_from_this()), true);
}

platform::Routine SceneController::ExitAndWait() {
    return RunAndWait(std::static_pointer_cast<SceneController>(shared_from_this()), false);
}

platform::Routine SceneController::RunAndWait(std::weak_ptr<SceneController> self, bool enter) {
    platform::Ref<TaskManager> manager;
    if (const auto controller = self.lock()) {
        controller->StopTasks();
        manager = enter ? controller->enterTasks : controller->exitTasks;
        if (const auto m = manager.Get()) m->StartTasks();
    }
    // Polls once per frame; an empty or destroyed manager ends the wait too, so the caller is not
    // held up.
    while (true) {
        const auto m = manager.Get();
        if (!m || m->bootCompleted()) co_return;
        co_await platform::NextFrame{};
    }
}

}  // namespace core::kernel
