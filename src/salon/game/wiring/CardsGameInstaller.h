#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the cards module's ports to the salon: ICardModelFactory -> CardModelFactory, ICardsDataService ->
// CardsDataService, ICardsEventsListener -> CardsEventsListener, all single.
class CardsGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
