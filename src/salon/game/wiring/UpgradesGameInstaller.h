#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the upgrade rules' ports, all single instances: the upgrade records, the level-up listener and the
// prerequisite check, then the upgrades service that makes every zone's upgrades over them.
class UpgradesGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
