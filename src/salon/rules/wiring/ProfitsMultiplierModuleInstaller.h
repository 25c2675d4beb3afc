#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IProfitsMultiplierSystem and IProfitsMultiplierPersistenceService as singles and the controller
// factory over the time service and the game's events listener and static records.
class ProfitsMultiplierModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
