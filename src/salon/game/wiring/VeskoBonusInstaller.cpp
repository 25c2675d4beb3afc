/*
 * Binds the salon's side of the bonus system and then runs the bonus module's own installer. One
 * BonusRuntimeModel is shared by the applicator factory and the employees' calculator, and
 * BonusService answers queries over the employees' and the zones' calculators. Parts bound here
 * are taken with Resolve, while those from other installers are taken with TryResolve and may be
 * null.
 */
#include "salon/game/wiring/VeskoBonusInstaller.h"

#include <memory>

#include "modules/wiring/BonusInstaller.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/BonusService.h"
#include "salon/game/economy/VeskoBonusEventsListener.h"
#include "salon/game/economy/VeskoBonusStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/employees/bonus/VeskoBonusApplicatorFactory.h"
#include "salon/rules/employees/bonus/ZonesBonusService.h"

namespace salon::game::wiring {

void VeskoBonusInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // Must stay single: the applicator factory and EmployeesBonusService each resolve it, and
    // separate instances would leave them working on different state.
    container.Bind<rules::BonusRuntimeModel>().AsSingle();
    container.Bind<modules::bonus::Secondary::IBonusApplicatorFactory>()
        .FromMethod([](DiContainer& c) {
            // EmployeesBonusService is bound further down, which works because this method runs on
            // resolution. That service must not ask for the applicator factory in turn, or
            // building either would loop.
            return std::make_shared<rules::VeskoBonusApplicatorFactory>(
                c.Resolve<rules::BonusRuntimeModel>(), c.TryResolve<rules::IEmployeesSystem>(),
                c.Resolve<rules::EmployeesBonusService>());
        })
        .AsSingle();
    container.Bind<modules::bonus::Secondary::IBonusStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::VeskoBonusStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<modules::bonus::Secondary::IBonusEventsListener>()
        .To<economy::VeskoBonusEventsListener>()
        .AsSingle();
    container.Bind<rules::ZonesBonusService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::ZonesBonusService>(
                c.TryResolve<modules::zones::Primary::IZonesSystem>());
        })
        .AsSingle();
    container.Bind<rules::EmployeesBonusService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::EmployeesBonusService>(c.Resolve<rules::BonusRuntimeModel>(),
                                                                  c.TryResolve<rules::IEmployeesSystem>());
        })
        .AsSingle();
    // One object stands behind all three types, so the boost and the general bonus queries get
    // their answers from the same calculators.
    container
        .BindInterfacesAndSelfTo<economy::BonusService, rules::IBonusService,
                                 rules::Secondary::IBoostingBonusService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::BonusService>(c.Resolve<rules::EmployeesBonusService>(),
                                                           c.Resolve<rules::ZonesBonusService>());
        })
        .AsSingle();
    // The module's installer is a temporary, needed only for this call. It adds its bindings to
    // the same container, next to the ports bound above.
    modules::wiring::BonusInstaller().InstallBindings(container);
}

}  // namespace salon::game::wiring
