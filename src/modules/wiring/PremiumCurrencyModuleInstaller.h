#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds IPremiumCurrencyStatistic to PremiumCurrencyStatistic and IPremiumCurrencyController to
// GemsController as singles (over the live account record, the call factory and the optional listener).
class PremiumCurrencyModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
