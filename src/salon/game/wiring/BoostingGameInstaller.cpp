/*
 * Registers the boosting system, the activation service it depends on and the service for its
 * persistent data. The factories chain through the container: the data service resolves the
 * boosting system, which in turn resolves the activation service. InstallBindings only registers
 * them and resolves nothing itself.
 */
#include "salon/game/wiring/BoostingGameInstaller.h"

#include <memory>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/BoostingActivationService.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/boosting/BoostingSystem.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game::wiring {

void BoostingGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // The ports are filled by position, so the order of these arguments has to follow the order of
    // the fields in Ports.
    container.Bind<rules::Secondary::IBoostingActivationService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::BoostingActivationService>(
                economy::BoostingActivationService::Ports{
                    c.TryResolve<modules::timedjobs::Primary::ITimedJobsSystem>(),
                    c.TryResolve<rules::IClientsSystem>(), c.TryResolve<rules::IEmployeesSystem>(),
                    c.TryResolve<modules::people::Primary::IPeopleSystem>()});
        })
        .AsSingle();
    // The engine time is copied into the factory at installation, so the factory does not depend
    // on the installer staying alive, and a later change to engineTime_ does not reach it. Of the
    // services, just the activation service is requested with Resolve.
    container.Bind<rules::IBoostingSystem>()
        .FromMethod([engineTime = engineTime_](DiContainer& c) {
            return std::make_shared<rules::BoostingSystem>(
                rules::BoostingSystemPorts{c.TryResolve<rules::BoostingSettings>(),
                                           c.Resolve<rules::Secondary::IBoostingActivationService>(),
                                           c.TryResolve<rules::Secondary::IBoostingBonusService>(),
                                           c.TryResolve<rules::IGameplayEventsListener>(),
                                           c.TryResolve<modules::time::Primary::ITimeService>(), engineTime});
        })
        .AsSingle();
    // Bound by its concrete class, so users ask for that type directly. It receives the same
    // single boosting system as other users of the interface, and so works on the live state, not
    // on a second copy.
    container.Bind<rules::BoostingPersistanceDataService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::BoostingPersistanceDataService>(
                c.Resolve<rules::IBoostingSystem>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
