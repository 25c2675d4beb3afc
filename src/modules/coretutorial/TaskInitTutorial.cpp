/*
 * Ties tutorials to tasks: one task enables its controller and stays open until the finish
 * callback completes it, the other stops the tutorial of each such task found in the world.
 */
#include "modules/coretutorial/TaskInitTutorial.h"

#include "platform/objects/World.h"

namespace modules::coretutorial {

void TaskInitTutorial::DoStart() {
    const auto controller = tutorial;
    if (!controller || !controller->CanBeEnabled()) {
        Complete();
        return;
    }
    platform::Ref<TaskInitTutorial> self = platform::RefTo<TaskInitTutorial>(*this);
    // Set before Enable, which calls it at once when no state can resume.
    controller->finishCallback = [self] {
        if (const auto task = self) task->Complete();
    };
    if (!controller->isRunning()) controller->Enable();
}

void TaskInitTutorial::StopTutorial() {
    if (const auto controller = tutorial) {
        controller->ResetTutorial();
        controller->Disable();
    }
}

void TaskStopAllTutorials::DoStart() {
    if (const auto* world = GetWorld()) {
        for (const auto& task : world->FindObjectsOfType<TaskInitTutorial>(true)) {
            if (task) task->StopTutorial();
        }
    }
    Complete();
}

}  // namespace modules::coretutorial
