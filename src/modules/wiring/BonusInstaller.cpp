/*
 * Lets the container build one shared BonusSystem on request instead of creating it at install
 * time.
 */
#include "modules/wiring/BonusInstaller.h"

#include <memory>

#include "modules/bonus/BonusSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void BonusInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<bonus::Primary::IBonusSystem>()
        .FromMethod([](platform::DiContainer& c) {
            // The listener is the one dependency that may be unbound; the other two must be in the
            // container before the first resolve.
            return std::make_shared<bonus::BonusSystem>(
                c.Resolve<bonus::Secondary::IBonusStaticModelsService>(),
                c.Resolve<bonus::Secondary::IBonusApplicatorFactory>(),
                c.TryResolve<bonus::Secondary::IBonusEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
