#include "salon/game/wiring/ProfitsMultiplierGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/economy/IProfitsMultiplierScreens.h"
#include "salon/game/economy/ProfitsMultiplierEventsListener.h"
#include "salon/game/economy/ProfitsMultiplierStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

void ProfitsMultiplierGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<rules::Secondary::IProfitsMultiplierStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ProfitsMultiplierStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IProfitsMultiplierEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The screens are bound by the screens' installer, after this one: looked up at each call.
            const auto step = [handle = c.handle()](void (IProfitsMultiplierScreens::*call)()) {
                return [handle, call] {
                    const auto owner = handle.Get();
                    if (const auto screens = owner ? owner->TryResolve<IProfitsMultiplierScreens>() : nullptr)
                        (*screens.*call)();
                };
            };
            return std::make_shared<ProfitsMultiplierEventsListener>(ProfitsMultiplierEventsListener::Ports{
                step(&IProfitsMultiplierScreens::OnReputationMultiplierActivated),
                step(&IProfitsMultiplierScreens::OnReputationMultiplierDeactivated)});
        })
        .AsSingle();
}

}  // namespace salon::game::economy
