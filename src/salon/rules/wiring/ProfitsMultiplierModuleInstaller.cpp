/*
 * Registers three singles that build on one another: the controller factory, the system that
 * receives this factory, and the persistence service over the system. Each link is resolved
 * through the container, so asking for persistence alone brings in the other two.
 */
#include "salon/rules/wiring/ProfitsMultiplierModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierSystem.h"

namespace salon::rules {

void ProfitsMultiplierModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<Secondary::IProfitsMultiplierControllerFactory>()
        .FromMethod([](DiContainer& c) {
            // The time service is required, while the events listener is optional and may be
            // unbound.
            return std::make_shared<ProfitsMultiplierController::Factory>(
                c.Resolve<modules::time::Primary::ITimeService>(),
                c.TryResolve<Secondary::IProfitsMultiplierEventsListener>());
        })
        .AsSingle();
    // The system knows the factory only by its interface, so a different factory can be bound
    // without a change here.
    container.Bind<IProfitsMultiplierSystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ProfitsMultiplierSystem>(
                c.Resolve<Secondary::IProfitsMultiplierStaticModelsService>(),
                c.Resolve<Secondary::IProfitsMultiplierControllerFactory>());
        })
        .AsSingle();
    container.Bind<IProfitsMultiplierPersistenceService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ProfitsMultiplierPersistenceService>(
                c.Resolve<IProfitsMultiplierSystem>());
        })
        .AsSingle();
}

}  // namespace salon::rules
