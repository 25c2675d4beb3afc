#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IBonusSystem to BonusSystem as a single, over the bound definitions service, applicator factory
// and (optional) events listener.
class BonusInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
