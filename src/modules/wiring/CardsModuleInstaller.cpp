#include "modules/wiring/CardsModuleInstaller.h"

#include <memory>

#include "modules/cards/CardPacksOpenerService.h"
#include "modules/cards/CardsService.h"
#include "platform/di/DiContainer.h"
#include "services/purchases/GachaSpinSystem.h"

namespace modules::cards {

void CardsModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::ICardsService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<CardsService>(c.TryResolve<bonus::Primary::IBonusSystem>(),
                                                  c.Resolve<Secondary::ICardsDataService>(),
                                                  c.Resolve<Secondary::ICardPacksOpenerService>(),
                                                  c.TryResolve<Secondary::ICardModelFactory>());
        })
        .AsSingle();
    container.Bind<Secondary::ICardPacksOpenerService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<CardPacksOpenerService>(
                c.Resolve<services::purchases::GachaSpinSystem>(), c.handle(),
                c.TryResolve<Secondary::ICardsEventsListener>(), c.TryResolve<platform::TaskRunner>());
        })
        .AsSingle();
}

}  // namespace modules::cards
