/*
 * Wires the people module to the salon's implementations. Nearly every binding is a method that
 * runs when its object is first needed, so the services may refer to one another whatever the
 * order of the bindings here. The model factory draws on the people records, and the controller
 * factory on the views pool. The people save is reached through a callback, because the save model
 * can change after the service is made.
 */
#include "salon/game/wiring/VeskoPeopleGameInstaller.h"

#include <memory>

#include "core/fsm/SubFSMLoader.h"
#include "data/save/ISaveService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/PeopleSubControllerFactories.h"
#include "modules/walk/UnitWalkSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/values/Random.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/people/VeskoPeopleStaticModelsService.h"
#include "salon/game/people/VeskoPeopleVisualBlueprintsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/employees/PeoplePersistenceService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleSubControllerFactories.h"
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/wiring/VeskoPeopleControllerFactory.h"
#include "salon/rules/wiring/VeskoPeopleModelFactory.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::game::wiring {

namespace {
using platform::DiContainer;
namespace mps = modules::people::Secondary;
}  // namespace

void VeskoPeopleGameInstaller::InstallBindings(DiContainer& container) {
    // The static is copied into a local so that the method below captures the container as it is
    // at install time. A later write to PeoplePoolContainer does not affect this binding.
    const platform::Ref<platform::GameObject> poolContainer = PeoplePoolContainer;
    container.Bind<mps::IPeopleViewsPoolService>()
        .FromMethod([poolContainer](DiContainer& c) {
            // The pool gets its own copy of the settings, or default ones when no settings are
            // bound.
            const auto settings = c.TryResolve<rules::VeskoPeopleViewsPoolSettings>();
            return std::make_shared<rules::VeskoPeopleViewsPoolService>(
                poolContainer, settings ? *settings : rules::VeskoPeopleViewsPoolSettings{}, c.handle());
        })
        .AsSingle();
    container.Bind<mps::IPeopleModelFactory>()
        .FromMethod([](DiContainer& c) {
            // The records service is bound further down; that works because this lookup waits
            // until the factory is made.
            return std::make_shared<rules::VeskoPeopleModelFactory>(
                c.Resolve<mps::IPeopleStaticModelsService>());
        })
        .AsSingle();
    container.Bind<mps::IPeopleControllerFactory>()
        .FromMethod([](DiContainer& c) {
            // The views pool is asked for with Resolve, the other two with TryResolve, so the walk
            // system and the sub-controller factories may be null in the record handed to the
            // factory.
            modules::people::PeopleController::Services services;
            services.viewsPool = c.Resolve<mps::IPeopleViewsPoolService>();
            services.walkSystem = c.TryResolve<modules::walk::UnitWalkSystem>();
            services.factories = c.TryResolve<modules::people::PeopleSubControllerFactories>();
            return std::make_shared<rules::VeskoPeopleControllerFactory>(c.handle(), std::move(services));
        })
        .AsSingle();
    container.Bind<mps::IPeopleStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<people::VeskoPeopleStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IPeopleVisualBlueprintsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<VeskoPeopleVisualBlueprintsService>(
                c.TryResolve<VeskoVisualSettings>(), c.TryResolve<platform::Random>(), c.handle());
        })
        .AsSingle();
    core::fsm::SubFSMLoader::BindFactory(container);
    container.Bind<rules::VeskoPeopleSubControllerFactories>()
        .FromMethod([](DiContainer& c) {
            // Injecting gets the container's handle and not the container itself, as do the views
            // pool and the controller factory above.
            return std::make_shared<rules::VeskoPeopleSubControllerFactories>(
                rules::VeskoPeopleSubControllerFactories::Injecting(c.handle()));
        })
        .AsSingle();
    container.Bind<city::PeopleSpawnService>()
        .FromMethod([](DiContainer& c) {
            // Each port is filled through TryResolve, so a service that is not bound leaves its
            // port null instead of stopping the spawner from being made.
            city::PeopleSpawnService::Ports ports;
            ports.clientsSystem = c.TryResolve<rules::IClientsSystem>();
            ports.citySystem = c.TryResolve<modules::city::Primary::ICitySystem>();
            ports.bonusService = c.TryResolve<rules::IBonusService>();
            ports.marketingService = c.TryResolve<rules::IMarketingService>();
            ports.receptionService = c.TryResolve<time::ReceptionService>();
            ports.random = c.TryResolve<platform::Random>();
            return std::make_shared<city::PeopleSpawnService>(std::move(ports));
        })
        .AsSingle();
    container.Bind<rules::PeoplePersistenceService>()
        .FromMethod([](DiContainer& c) {
            // Held weakly, so the callback below does not keep the save service alive after its
            // other owners let it go.
            std::weak_ptr<data::save::ISaveService> saves = c.TryResolve<data::save::ISaveService>();
            // The callback asks for the current save model at each call. A pointer taken once,
            // here, would miss a save loaded later and could outlive the model it points into.
            return std::make_shared<rules::PeoplePersistenceService>(
                c.TryResolve<rules::IEmployeesSystem>(), [saves]() -> const rules::PeoplePersistentModel* {
                    const auto service = saves.lock();
                    const auto save =
                        service ? service->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
                    // The result points inside the save model and owns nothing, so a caller should
                    // use it at once and not store it. It is null when the save service is gone or
                    // has no such model.
                    return save ? &save->people : nullptr;
                });
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
