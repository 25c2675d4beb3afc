#include "modules/wiring/BonusInstaller.h"

#include <memory>

#include "modules/bonus/BonusSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::bonus {

void BonusInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::IBonusSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<BonusSystem>(c.Resolve<Secondary::IBonusStaticModelsService>(),
                                                 c.Resolve<Secondary::IBonusApplicatorFactory>(),
                                                 c.TryResolve<Secondary::IBonusEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::bonus
