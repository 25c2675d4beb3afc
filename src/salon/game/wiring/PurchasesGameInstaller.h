#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the purchases front, a single instance of itself.
class PurchasesGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
