/*
 * Binds the four flash-offer ports as single instances. The container builds the model factory by
 * itself, while the other three are made by lambdas that pass in the static game model, the
 * container's handle or a screen lookup.
 */
#include "salon/game/wiring/FlashOfferGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/offers/FlashOfferControllerFactory.h"
#include "salon/game/offers/FlashOfferEventsListener.h"
#include "salon/game/offers/FlashOfferModelFactory.h"
#include "salon/game/offers/FlashOfferStaticModelsService.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::wiring {

void FlashOfferGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<rules::Secondary::IFlashOfferStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<offers::FlashOfferStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IFlashOfferModelFactory>()
        .To<offers::FlashOfferModelFactory>()
        .AsSingle();
    // The factory receives the handle and not resolved collaborators, so it can turn to the
    // container at the time a controller is made.
    container.Bind<rules::Secondary::IFlashOfferControllerFactory>()
        .FromMethod(
            [](DiContainer& c) { return std::make_shared<offers::FlashOfferControllerFactory>(c.handle()); })
        .AsSingle();
    container.Bind<rules::Secondary::IFlashOfferEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The screens are looked up at each call, so the listener can be built before they are
            // bound. The result is null until then, and again once the container is gone.
            return std::make_shared<offers::FlashOfferEventsListener>([handle = c.handle()] {
                const auto live = handle.Get();
                return live ? live->TryResolve<IFurnitureStyleScreens>() : nullptr;
            });
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
