#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the decorative people, single instances: their records, then the system that spawns them.
class PropPeopleGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
