#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds VeskoGachaSpinService as itself, single, with its own task runner "GachaSpins".
class VeskoGachaSpinGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
