/*
 * DoStart registers the task as the listener of its own save and returns with it still open; the
 * service's callback completes it later.
 */
#include "salon/game/root/tasks/TaskSaveGame.h"

#include "data/save/ISaveService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace salon::game::root {

void TaskSaveGame::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    saveService = container.Resolve<data::save::ISaveService>();
}

void TaskSaveGame::DoStart() {
    if (!saveService) {
        platform::Log::Error("#Save# TaskSaveGame has no save service; nothing is saved.");
        Complete();
        return;
    }
    // The task must be owned by a shared_ptr here, or shared_from_this throws.
    saveService->Save(std::static_pointer_cast<TaskSaveGame>(shared_from_this()));
}

}  // namespace salon::game::root
