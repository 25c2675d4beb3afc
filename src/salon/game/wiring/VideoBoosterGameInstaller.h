#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the booster system's ports to the salon's six boosters, their records and their events listener,
// the booster analytics, the service that keeps one booster alive and the drone gems' server, all single.
class VideoBoosterGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
