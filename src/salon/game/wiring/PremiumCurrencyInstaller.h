#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the gems spending listener and, unless the module already did, the premium-currency statistic,
// both single instances.
class PremiumCurrencyInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
