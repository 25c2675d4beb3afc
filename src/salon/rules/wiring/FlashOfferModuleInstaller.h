#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IFlashOfferSystem to FlashOfferSystem and IFlashOfferPersistenceService to
// FlashOfferPersistenceService as singles, over the game's static-records and factory ports.
class FlashOfferModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
