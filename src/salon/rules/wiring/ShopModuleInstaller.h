#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IShopService to ShopService as a single, over the store, the game's availability port and the
// static game data.
class ShopModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
