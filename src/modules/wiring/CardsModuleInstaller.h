#pragma once

#include "platform/di/Installer.h"

namespace modules::wiring {

// Binds ICardsService to CardsService and ICardPacksOpenerService to CardPacksOpenerService, both single,
// over the bound bonus system, gacha spin system, task runner and the game's data port, model factory and
// listener.
class CardsModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace modules::wiring
