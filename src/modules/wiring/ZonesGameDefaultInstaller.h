#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// The module's default for every zones port a game may supply: hierarchy and creation services, model
// and controller factories, settings with build speed factors {0, 1}, slot factory, silent build
// indicators and no job effects. The scene's zone views service is the game's.
class ZonesGameDefaultInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
