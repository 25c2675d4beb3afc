/*
 * Binds two single services that form a chain: the cards service asks the container for the pack
 * opener, which in turn is built on the gacha spin system.
 */
#include "modules/wiring/CardsModuleInstaller.h"

#include <memory>

#include "modules/cards/CardPacksOpenerService.h"
#include "modules/cards/CardsService.h"
#include "platform/di/DiContainer.h"
#include "services/purchases/GachaSpinSystem.h"

namespace modules::wiring {

void CardsModuleInstaller::InstallBindings(platform::DiContainer& container) {
    // The recipe asks for ICardPacksOpenerService, which is bound only below; that works because
    // the lambda runs when the cards service is resolved, not here.
    container.Bind<cards::Primary::ICardsService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<cards::CardsService>(
                c.TryResolve<bonus::Primary::IBonusSystem>(),
                c.Resolve<cards::Secondary::ICardsDataService>(),
                c.Resolve<cards::Secondary::ICardPacksOpenerService>(),
                c.TryResolve<cards::Secondary::ICardModelFactory>());
        })
        .AsSingle();
    container.Bind<cards::Secondary::ICardPacksOpenerService>()
        .FromMethod([](platform::DiContainer& c) {
            // Besides the spin system the opener gets the container's handle; its listener and
            // task runner may be absent.
            return std::make_shared<cards::CardPacksOpenerService>(
                c.Resolve<services::purchases::GachaSpinSystem>(), c.handle(),
                c.TryResolve<cards::Secondary::ICardsEventsListener>(), c.TryResolve<platform::TaskRunner>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
