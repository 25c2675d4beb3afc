#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds the selection module's ISelectService to the salon's VeskoSelectService as a single, over the bound
// listeners, settings, tutorial switches, camera service, interface input module and physics world.
class VeskoSelectModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
