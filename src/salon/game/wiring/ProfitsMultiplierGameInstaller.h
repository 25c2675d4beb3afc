#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the timed multipliers' records and their events listener, both single instances.
class ProfitsMultiplierGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
