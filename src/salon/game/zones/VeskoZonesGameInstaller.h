#pragma once

#include "platform/di/Installer.h"

namespace salon::game::zones {

// Binds the zone ports of the game scene.
class VeskoZonesGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::zones
