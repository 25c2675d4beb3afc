/*
 * Binds the two services that the multiplier rules ask for: one built over the game's static
 * model, and a listener that passes activation and deactivation on to the screens. The listener
 * knows no screen itself; it gets two callbacks that find the screens through a container handle
 * and then call one member function on them.
 */
#include "salon/game/wiring/ProfitsMultiplierGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/economy/IProfitsMultiplierScreens.h"
#include "salon/game/economy/ProfitsMultiplierEventsListener.h"
#include "salon/game/economy/ProfitsMultiplierStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::wiring {

void ProfitsMultiplierGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<rules::Secondary::IProfitsMultiplierStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::ProfitsMultiplierStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IProfitsMultiplierEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The screens are bound by the screens' installer, after this one: looked up at each call.
            const auto step = [handle = c.handle()](void (economy::IProfitsMultiplierScreens::*call)()) {
                // The handle and the member pointer are copied into the returned closure, so it
                // stays usable after this factory and the step helper have gone out of scope.
                return [handle, call] {
                    const auto owner = handle.Get();
                    // With no container or no screens the event is skipped without a trace.
                    if (const auto screens =
                            owner ? owner->TryResolve<economy::IProfitsMultiplierScreens>() : nullptr)
                        (*screens.*call)();
                };
            };
            // The ports are filled by position, activation first. Both closures have the same
            // type, so swapping them would still compile.
            return std::make_shared<economy::ProfitsMultiplierEventsListener>(
                economy::ProfitsMultiplierEventsListener::Ports{
                    step(&economy::IProfitsMultiplierScreens::OnReputationMultiplierActivated),
                    step(&economy::IProfitsMultiplierScreens::OnReputationMultiplierDeactivated)});
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
