#pragma once

#include "platform/di/Installer.h"

namespace salon::game {

// Binds the salon's static and dynamic game data, each as itself and as its interface, one shared instance
// each, created when the container is finalised and registered with the JSON service so that replies
// holding them as live models populate them in place.
class VeskoGlobalGameDataInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game
