#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IMarketingService and MarketingPersistanceDataService, one each, over the game's ports.
class MarketingModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
