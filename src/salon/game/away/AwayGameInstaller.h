#pragma once

#include "platform/di/Installer.h"

namespace salon::game::away {

// Binds the away module's ports to the salon: the time port, the simulator (also as itself) and its
// daily-summary part, all single instances.
class AwayGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::away
