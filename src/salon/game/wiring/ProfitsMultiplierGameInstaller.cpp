#include "salon/game/wiring/ProfitsMultiplierGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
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
        .To<ProfitsMultiplierEventsListener>()
        .AsSingle();
}

}  // namespace salon::game::economy
