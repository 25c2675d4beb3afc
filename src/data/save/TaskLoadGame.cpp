#include "data/save/TaskLoadGame.h"

#include "data/save/ISaveService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::save {

void TaskLoadGame::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    saveService = container.Resolve<ISaveService>();
}

void TaskLoadGame::DoStart() {
    if (!saveService) {
        // Tasks cannot fail: without a save service the game starts from nothing rather than never.
        platform::Log::Error("#Save# TaskLoadGame has no save service; the game starts without a save.");
        Complete();
        return;
    }
    saveService->Initialize();
    saveService->Load(std::static_pointer_cast<TaskLoadGame>(shared_from_this()));
}

void TaskLoadGame::OnSaveDataLoadFinished(const std::shared_ptr<GamePersistentModelBase>&) { Complete(); }

}  // namespace data::save
