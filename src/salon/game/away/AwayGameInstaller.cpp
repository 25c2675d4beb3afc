/*
 * Connects the away module to the salon by binding three factory methods in the container. The
 * time service and the daily summary are built from optional services gathered in a Ports struct,
 * and the simulator receives the daily summary as a constructor argument. Resolving the simulator
 * therefore needs the daily summary's binding as well.
 */
#include "salon/game/away/AwayGameInstaller.h"

#include <memory>

#include "data/save/ISaveService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/away/AwayDailySummarySimulatorSubService.h"
#include "salon/game/away/AwaySimulatorService.h"
#include "salon/game/away/AwayTimeService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game::away {

void AwayGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace sec = modules::away::Secondary;
    container.Bind<sec::IAwayTimeService>()
        .FromMethod([](DiContainer& c) {
            // TryResolve lets a port stay null when its service is not bound, and AwayTimeService
            // then uses 0 for the value it cannot get. The designated initialisers must follow the
            // order in which Ports declares its members.
            return std::make_shared<AwayTimeService>(AwayTimeService::Ports{
                .timeService = c.TryResolve<modules::time::Primary::ITimeService>(),
                .saveService = c.TryResolve<data::save::ISaveService>(),
                .staticModel = c.TryResolve<VeskoGameStaticModel>(),
                .managerService = c.TryResolve<modules::managers::Primary::IManagerService>()});
        })
        .AsSingle();
    // Bound by its concrete type, because the simulator's factory below asks for it by that type.
    container.Bind<AwayDailySummarySimulatorSubService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<AwayDailySummarySimulatorSubService>(
                AwayDailySummarySimulatorSubService::Ports{
                    .scheduleService = c.TryResolve<modules::schedule::Primary::IScheduleService>(),
                    .saveService = c.TryResolve<data::save::ISaveService>(),
                    .staticModel = c.TryResolve<VeskoGameStaticModel>(),
                    .currencyService = c.TryResolve<rules::ICurrencyService>(),
                    .employeesSystem = c.TryResolve<rules::IEmployeesSystem>(),
                    .financialSummaryService = c.TryResolve<rules::IFinancialSummaryService>()});
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<AwaySimulatorService, sec::IAwaySimulatorService>()
        .FromMethod([](DiContainer& c) {
            // The time service is optional, while the daily summary is requested with Resolve
            // because this installer binds it itself.
            return std::make_shared<AwaySimulatorService>(
                c.TryResolve<modules::time::Primary::ITimeService>(),
                c.Resolve<AwayDailySummarySimulatorSubService>());
        })
        .AsSingle();
}

}  // namespace salon::game::away
