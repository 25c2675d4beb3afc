#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "data/save/ISaveDataEventListener.h"

namespace data::save {

class ISaveService;

// The start-up step that loads the save: initialises the save service, then loads with itself as the
// listener, and completes on whichever of its callbacks comes. After a failed load the game plays on the
// fresh record.
class TaskLoadGame : public platform::Cloneable<TaskLoadGame, core::kernel::Task>,
                     public ISaveDataEventListener {
  public:
    void Inject(platform::DiContainer& container) override;

    void DoStart() override;

    void OnSaveDataLoadFinished(const std::shared_ptr<GamePersistentModelBase>& saveModel) override;
    void OnSaveDataLoadFailed() override { Complete(); }
    void OnSaveDataSaveFinished() override { Complete(); }
    void OnSaveDataSaveFailed() override { Complete(); }

    static constexpr std::string_view kTypeName = "TaskLoadGame";

  private:
    std::shared_ptr<ISaveService> saveService;
};

}  // namespace data::save
