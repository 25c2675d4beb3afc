#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IVideoBoosterSystem to one VideoBoosterSystem over the game's ports, and the factories of the two
// gem calls, eagerly, unless the container or a parent already has them.
class VideoBoosterModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
