#pragma once

#include <functional>

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the tap boost: IBoostingActivationService -> BoostingActivationService, IBoostingSystem ->
// BoostingSystem and BoostingPersistanceDataService as itself, all single instances. The boost runs on the
// engine's seconds since start-up, handed in by whoever builds the scene; without them it reads 0.
class BoostingGameInstaller : public platform::Installer {
  public:
    explicit BoostingGameInstaller(std::function<float()> engineTime = {})
        : engineTime_(std::move(engineTime)) {}
    void InstallBindings(platform::DiContainer& container) override;

  private:
    std::function<float()> engineTime_;
};

}  // namespace salon::game::wiring
