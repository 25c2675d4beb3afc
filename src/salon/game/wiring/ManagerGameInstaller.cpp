/*
 * Binds four manager services, each made once by a factory. The managers service is built from the
 * static models, the save service and the event listener, and the multipliers service is built on
 * top of it. The factories run on resolve, so the first binding can depend on ones made further
 * down.
 */
#include "salon/game/wiring/ManagerGameInstaller.h"

#include <memory>

#include "data/save/ISaveService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/ManagerMultipliersService.h"
#include "salon/game/economy/ManagerServiceEventListener.h"
#include "salon/game/economy/ManagerStaticModelsService.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/managers/VeskoManagersService.h"

namespace salon::game::wiring {

void ManagerGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace mm = modules::managers;
    container
        .BindInterfacesAndSelfTo<rules::VeskoManagersService, mm::Primary::IManagerService,
                                 mm::ManagersService>()
        .FromMethod([](DiContainer& c) {
            // The static models are required, while the save service and the listener are looked
            // up with TryResolve and may be null.
            return std::make_shared<rules::VeskoManagersService>(
                c.Resolve<mm::Secondary::IManagerStaticModelsService>(),
                c.TryResolve<data::save::ISaveService>(),
                c.TryResolve<mm::Secondary::IManagersServiceEventListener>());
        })
        .AsSingle();
    container.Bind<mm::Secondary::IManagerStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::ManagerStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<mm::Secondary::IManagersServiceEventListener>()
        .FromMethod([](DiContainer& c) {
            // The screens are bound by the screens' installer, after this one: looked up at each call.
            return std::make_shared<economy::ManagerServiceEventListener>(
                economy::ManagerServiceEventListener::Ports{[handle = c.handle()] {
                    // Both lookups can come back empty: once the container is gone, or while no
                    // screens are bound, the header refresh is skipped.
                    const auto owner = handle.Get();
                    if (const auto screens = owner ? owner->TryResolve<IGameScreens>() : nullptr)
                        screens->RefreshHeader();
                }});
        })
        .AsSingle();
    container
        .BindInterfacesAndSelfTo<economy::ManagerMultipliersService,
                                 mm::Secondary::IManagerMultipliersService,
                                 rules::IVeskoManagerMultipliersService>()
        .FromMethod([](DiContainer& c) {
            // Asking for the interface yields the same single VeskoManagersService bound above, so
            // multipliers and managers share one state.
            return std::make_shared<economy::ManagerMultipliersService>(
                c.Resolve<mm::Primary::IManagerService>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
