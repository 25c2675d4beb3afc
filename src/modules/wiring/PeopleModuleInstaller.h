#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IPeopleSystem to PeopleSystem as a single over the bound ports, and the module's sub-controller
// factories. The game binds the ports (models, controllers, views pool, records) next to it.
class PeopleModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
