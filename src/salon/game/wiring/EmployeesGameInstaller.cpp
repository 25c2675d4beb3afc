/*
 * Binds the employees feature: six ports, the sub-controller factories and the employees system
 * that is built over the ports. Installing only records the lambdas, and asking for the system is
 * what builds the ports it needs. The events listener and the system need each other, so the
 * listener gets the system lazily. The staff screen, the quests and the saved people record are
 * also reached through functions that look them up at each call.
 */
#include "salon/game/wiring/EmployeesGameInstaller.h"

#include <memory>

#include "data/save/ISaveService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/employees/EmployeesActivationService.h"
#include "salon/game/employees/EmployeesEventsListener.h"
#include "salon/game/employees/EmployeesLevelProviderService.h"
#include "salon/game/employees/EmployeesPriorityService.h"
#include "salon/game/employees/EmployeesSpawnService.h"
#include "salon/game/employees/EmployeesStaticModelsService.h"
#include "salon/game/employees/IStaffScreens.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/employees/EmployeeSubControllerFactories.h"
#include "salon/rules/employees/EmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::game::wiring {

void EmployeesGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    using namespace rules::Secondary;
    using modules::city::Primary::ICitySystem;
    container.Bind<rules::EmployeeSubControllerFactories>()
        .FromMethod([](DiContainer& c) {
            // The factories keep the container's handle so that they can reach it later, when
            // sub-controllers are made, without owning the container that holds them.
            return std::make_shared<rules::EmployeeSubControllerFactories>(
                rules::EmployeeSubControllerFactories::Injecting(c.handle()));
        })
        .AsSingle();
    container.Bind<IEmployeesSpawnService>()
        .FromMethod([](DiContainer& c) {
            // The people and city systems are handed over as resolved at this moment, while the
            // game system itself is not passed on, only what GameplayRunningOf makes from it.
            return std::make_shared<employees::EmployeesSpawnService>(
                c.TryResolve<modules::people::Primary::IPeopleSystem>(), c.TryResolve<ICitySystem>(),
                root::GameSystem::GameplayRunningOf(c.TryResolve<root::GameSystem>()));
        })
        .AsSingle();
    container.Bind<IEmployeesActivationService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<employees::EmployeesActivationService>(c.TryResolve<ICitySystem>());
        })
        .AsSingle();
    container.Bind<IEmployeesLevelProviderService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<employees::EmployeesLevelProviderService>(
                c.TryResolve<rules::BonusRuntimeModel>());
        })
        .AsSingle();
    container.Bind<IEmployeesEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The staff screen is bound by the screens' installer, after this one: looked up at each call.
            auto refreshStaffMenu = [handle = c.handle()] {
                const auto owner = handle.Get();
                // The empty Ref gives both branches the same type, so a container that is gone and
                // a staff screen that is not bound end the same way: Get returns null and the
                // refresh is skipped.
                const auto screens = owner ? owner->TryResolveRef<employees::IStaffScreens>()
                                           : platform::Ref<employees::IStaffScreens>();
                if (auto* live = screens.Get()) live->RefreshStaffMenu();
            };
            // The ports are filled by position, so the order must follow the fields of Ports. The
            // employees system is passed as Lazy because it resolves this listener while it is
            // being built; resolving it here would ask for the system again before it exists.
            return std::make_shared<employees::EmployeesEventsListener>(
                employees::EmployeesEventsListener::Ports{
                    c.TryResolve<data::save::ISaveService>(), c.TryResolve<rules::IStorySystem>(),
                    c.TryResolve<rules::IGameplayEventsListener>(),
                    platform::Lazy<rules::IEmployeesSystem>(c),
                    c.TryResolve<statistics::VeskoStatisticsService>(), std::move(refreshStaffMenu),
                    [handle = c.handle()] {
                        // The quest system is looked up at each call, and the refresh is skipped
                        // when the container is gone or no quest system is bound.
                        const auto owner = handle.Get();
                        if (const auto quests = owner ? owner->TryResolve<VeskoQuestSystem>() : nullptr)
                            quests->RefreshAllQuestsAndMenu();
                    }});
        })
        .AsSingle();
    container.Bind<IEmployeesStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<employees::EmployeesStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<IEmployeesPriorityService>()
        .FromMethod([](DiContainer& c) {
            // Works over the same city system binding as the spawn and activation services, so the
            // three have to see one city for their answers to agree.
            return std::make_shared<employees::EmployeesPriorityService>(c.TryResolve<ICitySystem>());
        })
        .AsSingle();
    container.Bind<rules::IEmployeesSystem>()
        .FromMethod([](DiContainer& c) {
            rules::EmployeesSystemPorts ports;
            // These six ports are bound by this installer, so they are required and use Resolve,
            // where the optional lookups elsewhere in this method use TryResolve. A new required
            // port needs both a binding above and a line here.
            ports.spawn = c.Resolve<IEmployeesSpawnService>();
            ports.levelProvider = c.Resolve<IEmployeesLevelProviderService>();
            ports.activation = c.Resolve<IEmployeesActivationService>();
            ports.eventsListener = c.Resolve<IEmployeesEventsListener>();
            ports.staticModels = c.Resolve<IEmployeesStaticModelsService>();
            ports.priority = c.Resolve<IEmployeesPriorityService>();
            // The save service is held weakly, so the employees system does not keep it alive. The
            // record is fetched anew at each call, which means that a persistent model replaced by
            // a load is picked up the next time.
            ports.heldPeopleRecord = [saves = std::weak_ptr(c.TryResolve<data::save::ISaveService>())]()
                -> const rules::PeoplePersistentModel* {
                const auto service = saves.lock();
                const auto root =
                    service ? service->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
                // Points into the persistent model and is no copy, so it is valid only as long as
                // that model is. Null means that the save service is gone or holds no model, and
                // callers have to allow for it.
                return root ? &root->people : nullptr;
            };
            return std::make_shared<rules::EmployeesSystem>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
