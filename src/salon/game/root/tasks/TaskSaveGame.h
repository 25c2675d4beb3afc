#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "data/save/ISaveDataEventListener.h"

namespace data::save {
class ISaveService;
}

namespace salon::game::root {

// Saves the game once: the local file and, when the interval allows, the remote copy. Completes on the
// first result (the local file's); a remote result that follows is only logged by the save service.
class TaskSaveGame : public platform::Cloneable<TaskSaveGame, core::kernel::Task>,
                     public data::save::ISaveDataEventListener {
  public:
    void Inject(platform::DiContainer& container) override;

    void DoStart() override;

    void OnSaveDataLoadFinished(const std::shared_ptr<data::save::GamePersistentModelBase>&) override {}
    void OnSaveDataLoadFailed() override {}
    void OnSaveDataSaveFinished() override { CompleteOnce(); }
    void OnSaveDataSaveFailed() override { CompleteOnce(); }

    static constexpr std::string_view kTypeName = "TaskSaveGame";

  private:
    void CompleteOnce() {
        if (!IsCompleted()) Complete();
    }

    std::shared_ptr<data::save::ISaveService> saveService;
};

}  // namespace salon::game::root
