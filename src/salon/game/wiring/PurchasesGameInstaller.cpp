/*
 * Binds the purchases service with a set of ports that differ in when they are looked up. Popups
 * are searched for on each use, the in-app store is held as a reference and read on each use, and
 * the in-game store and static model are fetched once during construction.
 */
#include "salon/game/wiring/PurchasesGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"

namespace salon::game::wiring {

void PurchasesGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<purchases::PurchasesService>()
        .FromMethod([](DiContainer& c) {
            purchases::PurchasesService::Ports ports;
            // The screens' popups are bound after the game's installers: looked up per purchase.
            ports.popups = [handle = c.handle()]() -> std::shared_ptr<IBlockingPopups> {
                // This container is the one behind the handle, not the parameter of
                // InstallBindings, which the lambdas do not capture.
                const auto container = handle.Get();
                return container ? container->TryResolve<IBlockingPopups>() : nullptr;
            };
            // The search for the store happens once, when the lambda is made; later calls only
            // read the stored reference.
            ports.inAppSystem = [store = c.TryResolveRef<services::purchases::IInAppSystem>()] {
                return store.Get();
            };
            ports.inGameSystem = c.TryResolve<services::purchases::IInGameSystem>();
            ports.gameStaticModel = c.TryResolve<VeskoGameStaticModel>();
            return std::make_shared<purchases::PurchasesService>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
