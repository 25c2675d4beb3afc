#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the salon's manager service (to all its interfaces and itself), the manager records, the hire
// listener and the managers' multipliers (to all their interfaces and themselves), all single instances.
class ManagerGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
