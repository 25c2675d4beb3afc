#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the salon's currencies, all single: the currency statistics, the currency listener, the money and
// reputation persistence ports and their model converters, and CurrencyService under its interface and its
// own type. The premium-spend call's factory is bound once, in the application-wide container when there is
// one, so the call stays creatable after a restart has torn the game scene's container down.
class CurrencyInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    // Whether the premium-spend call's factory has been bound in this process.
    [[nodiscard]] static bool CallBound() { return callBinded_; }

  private:
    static inline bool callBinded_ = false;
};

// Binds IShopItemAvailabilityService -> ShopItemAvailabilityService, a single over the game data and the
// managers.
class ShopGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
