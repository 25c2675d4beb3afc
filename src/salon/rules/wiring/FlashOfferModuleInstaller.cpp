/*
 * Registers the flash-offer system and its persistence through factory functions that fetch what
 * they need from the container they are given. The system's three ports are all required, so they
 * have to be bound by the time it is made.
 */
#include "salon/rules/wiring/FlashOfferModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/offers/FlashOfferSystem.h"

namespace salon::rules {

void FlashOfferModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<IFlashOfferSystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<FlashOfferSystem>(c.Resolve<Secondary::IFlashOfferStaticModelsService>(),
                                                      c.Resolve<Secondary::IFlashOfferModelFactory>(),
                                                      c.Resolve<Secondary::IFlashOfferControllerFactory>());
        })
        .AsSingle();
    // Persistence takes the system from the container instead of making its own, so it works on
    // the same single instance as other users of IFlashOfferSystem.
    container.Bind<IFlashOfferPersistenceService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<FlashOfferPersistenceService>(c.Resolve<IFlashOfferSystem>());
        })
        .AsSingle();
}

}  // namespace salon::rules
