#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the waiting area (IWaitingAreaService -> WaitingAreaService) as a single, over the reception
// service when one is bound.
class WaitingServiceGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
