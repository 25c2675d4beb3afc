#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the rewarded videos' two ports: the no-ads check and the watched-video proxy, both single.
class VideoGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
