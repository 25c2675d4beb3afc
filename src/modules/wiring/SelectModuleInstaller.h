#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds ISelectService to SelectService as a single, over the bound listener, camera service, interface
// input module and physics.
class SelectModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
