#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IZonesSystem to ZonesSystem as a single and the sub-controller factories every zone is made
// with (ZoneSubControllerFactories), over the bound zone ports.
class ZonesModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
