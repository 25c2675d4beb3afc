/*
 * Supplies the cards module with its salon-side implementations. The container builds the model
 * factory by itself, while the data service and the events listener are made by lambdas that look
 * up their collaborators when they run. The listener gets lookup functions instead of objects for
 * the popups and the gacha menu, so it can be made before either of them is bound.
 */
#include "salon/game/wiring/CardsGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/cards/CardModelFactory.h"
#include "salon/game/cards/CardsDataService.h"
#include "salon/game/cards/CardsEventsListener.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IGachaMenuController.h"
#include "salon/game/root/VeskoGameDynamicModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::wiring {

namespace {

// A binding of the screens, made after the game's installers: looked up when it is needed.
template <class T>
std::function<std::shared_ptr<T>()> Later(platform::DiContainer& container) {
    // Captures the container's handle and no reference to the container, so a call made after the
    // container is gone returns null instead of reaching a dead object.
    return [handle = container.handle()]() -> std::shared_ptr<T> {
        const auto live = handle.Get();
        // Null also stands for a type that is not bound yet, so a caller has to check the result
        // at each use.
        return live ? live->TryResolve<T>() : nullptr;
    };
}

}  // namespace

void CardsGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace mc = modules::cards::Secondary;
    container.Bind<mc::ICardModelFactory>().To<cards::CardModelFactory>().AsSingle();
    container.Bind<mc::ICardsDataService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cards::CardsDataService>(c.TryResolve<VeskoGameStaticModel>(),
                                                             c.TryResolve<VeskoGameDynamicModel>());
        })
        .AsSingle();
    container.Bind<mc::ICardsEventsListener>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cards::CardsEventsListener>(cards::CardsEventsListener::Ports{
                .popups = Later<IBlockingPopups>(c), .gachaMenu = Later<IGachaMenuController>(c)});
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
