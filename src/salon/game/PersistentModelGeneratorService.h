#pragma once

#include <memory>

#include "data/save/GamePersistentModel.h"
#include "data/save/IPersistentModelGeneratorService.h"
#include "platform/di/ContainerHandle.h"

namespace platform {
class DiContainer;
}
namespace data::save {
class ISaveTimeReader;
}

namespace salon::game {

// Builds the game's root save record: the save service's record in memory (a fresh one when it holds
// none), stamped with the server time. The game's modules add their state here as they come.
class PersistentModelGeneratorService final
    : public data::save::IPersistentModelGeneratorService<data::save::GamePersistentModel> {
  public:
    void Inject(platform::DiContainer& container);

    std::shared_ptr<data::save::GamePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<data::save::GamePersistentModel> CreateNewPersistentModel() override;

  private:
    // The save service depends on this generator, so it is looked up when a save runs.
    platform::ContainerHandle container_;
    std::shared_ptr<data::save::ISaveTimeReader> clock_;
};

}  // namespace salon::game
