#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the flash offers' records, model and controller factories and events listener, single instances.
class FlashOfferGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
