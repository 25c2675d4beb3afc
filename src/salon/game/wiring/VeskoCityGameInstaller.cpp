/*
 * Assembles the city feature: the city system, the models and controllers of single cities, and
 * the services for scenes, saving, zones and paths. Resolving ICitySystem builds the dictionary of
 * cities, which receives the static records and two factories, one for models and one for
 * controllers. A controller in turn takes the scene, persistence, time and zone services. The
 * persistence service leads back to ICitySystem, so the order in which these objects come to life
 * matters. Services from other features are mostly optional and arrive as null when unbound.
 */
#include "salon/game/wiring/VeskoCityGameInstaller.h"

#include <memory>

#include "data/save/ISaveService.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/city/CitiesDictionary.h"
#include "modules/city/CitySystem.h"
#include "modules/city/CityZonesDefaultService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/wiring/CityModuleInstaller.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/game/city/CityEventsListener.h"
#include "salon/game/city/CityPersistentDataService.h"
#include "salon/game/city/CityProgressService.h"
#include "salon/game/city/CitySceneService.h"
#include "salon/game/city/CityStaticModelsService.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityPathfindingSystem.h"
#include "salon/game/city/VeskoCityPropertiesService.h"
#include "salon/game/economy/MoneyPersistenceService.h"
#include "salon/game/economy/ReputationPersistenceService.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/employees/PeoplePersistenceService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/quests/IVeskoQuestPersistenceService.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"

namespace salon::game::wiring {

namespace {
using platform::DiContainer;
namespace mc = modules::city;
}  // namespace

void VeskoCityGameInstaller::InstallBindings(DiContainer& container) {
    // Comes first because the city system, the controllers, the scene loader and the pathfinding
    // below each take a platform::TaskRunner with Resolve.
    modules::wiring::BindCitiesTaskRunner(container);

    container.Bind<mc::Primary::ICitySystem>()
        .FromMethod([](DiContainer& c) {
            mc::CitySystem::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            ports.pathFindingSystem = c.TryResolve<mc::Secondary::ICityPathfindingSystem>();
            ports.progressService = c.TryResolve<mc::Secondary::ICityProgressService>();
            ports.zonesSystem = c.TryResolve<modules::zones::Primary::IZonesSystem>();
            // The dictionary is built while the city system is still under construction. It must
            // not create a controller at that point: the controller's persistence service resolves
            // ICitySystem, which is not finished yet.
            ports.citiesDictionary = c.Resolve<mc::CitiesDictionary>();
            return std::make_shared<mc::CitySystem>(std::move(ports));
        })
        .AsSingle();
    container.Bind<rules::Secondary::IVeskoCityPropertiesService>()
        .FromMethod([](DiContainer& c) {
            // Shares the single city system, so the properties are read from the same cities the
            // game runs.
            return std::make_shared<city::VeskoCityPropertiesService>(c.Resolve<mc::Primary::ICitySystem>());
        })
        .AsSingle();
    container.Bind<mc::CitiesDictionary>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<mc::CitiesDictionary>(
                c.Resolve<mc::Secondary::ICityStaticModelsService>(),
                c.Resolve<mc::CitiesDictionary::ModelFactory>(),
                c.Resolve<mc::CitiesDictionary::ControllerFactory>());
        })
        .AsSingle();
    // Called with a level and its static record for each model wanted. Callers get the module's
    // base type, though the object made is the salon's own VeskoCityModel.
    container.BindFactory<mc::CityModel, int, std::shared_ptr<const mc::CityStaticModel>>().FromMethod(
        [](DiContainer& c, int level,
           std::shared_ptr<const mc::CityStaticModel> record) -> std::shared_ptr<mc::CityModel> {
            // The spawn rate goes through a hook over the container handle rather than the spawner
            // itself, so making a model does not build the spawner.
            return std::make_shared<city::VeskoCityModel>(
                level, std::move(record), c.TryResolve<modules::zones::Primary::IZonesSystem>(),
                city::PeopleSpawnService::SpawnRateHook(c.handle()));
        });
    container.BindFactory<mc::CityController, std::shared_ptr<mc::CityModel>>().FromMethod(
        [](DiContainer& c, std::shared_ptr<mc::CityModel> model) {
            // The ports are gathered anew for each controller, but the city services among them
            // are single instances. Controllers therefore share one scene loader, one persistence
            // service and one zones service, and these must cope with more than one city.
            mc::CityController::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            ports.sceneLoader = c.Resolve<mc::Secondary::ICitySceneService>();
            // The one port taken with TryResolve. Asking for it also builds the listener and the
            // services that the listener takes eagerly.
            ports.eventListener = c.TryResolve<mc::Secondary::ICityEventListener>();
            ports.persistentLoadService = c.Resolve<mc::Secondary::ICityPersistentDataService>();
            ports.timeService = c.Resolve<modules::time::Primary::ITimeService>();
            ports.sceneFinder = c.Resolve<core::ISceneFinderService>();
            ports.cityZonesService = c.Resolve<mc::Secondary::ICityZonesService>();
            return std::make_shared<mc::CityController>(std::move(model), std::move(ports));
        });
    container.Bind<mc::Secondary::ICityEventListener>()
        .FromMethod([](DiContainer& c) {
            // Apart from the video booster, every service is looked up once, when the listener is
            // built. One that is unbound by then stays null for the listener's whole life, even if
            // it is bound afterwards.
            city::CityEventsListener::Ports ports;
            ports.saveService = c.TryResolve<data::save::ISaveService>();
            ports.clientSpawner = c.TryResolve<city::PeopleSpawnService>();
            ports.employeesSystem = c.TryResolve<rules::IEmployeesSystem>();
            ports.peoplePersistence = c.TryResolve<rules::PeoplePersistenceService>();
            ports.managerService = c.TryResolve<modules::managers::Primary::IManagerService>();
            ports.flashOfferPersistence = c.TryResolve<rules::IFlashOfferPersistenceService>();
            ports.cardsService = c.TryResolve<modules::cards::Primary::ICardsService>();
            ports.statistics = c.TryResolve<statistics::VeskoStatisticsService>();
            ports.marketingPersistence = c.TryResolve<rules::MarketingPersistanceDataService>();
            ports.questPersistence = c.TryResolve<rules::IVeskoQuestPersistenceService>();
            ports.questSystem = c.TryResolve<VeskoQuestSystem>();
            ports.propPeople = c.TryResolve<rules::IPropPeopleSystem>();
            // Looked up at the call, so building the listener does not build the booster service.
            // Without a container or that service the call does nothing.
            ports.activateVideoBooster = [handle = c.handle()] {
                const auto live = handle.Get();
                if (const auto boosters =
                        live ? live->TryResolve<boosters::VeskoVideoBoosterService>() : nullptr)
                    boosters->ActivateNewBooster();
            };
            return std::make_shared<city::CityEventsListener>(std::move(ports));
        })
        .AsSingle();
    container.Bind<mc::Secondary::ICitySceneService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mc::Secondary::ICitySceneService> {
            const auto scenes = c.TryResolve<platform::SceneManager>();
            // The manager is passed on dereferenced, so its absence has to be caught here. The
            // factory then yields null, and the explicit return type on the lambda is what lets it
            // return either nullptr or the concrete service.
            if (!scenes) {
                platform::Log::Error("#CITY# The container has no engine scenes; no scene loader");
                return nullptr;
            }
            return std::make_shared<city::CitySceneService>(*scenes, c.Resolve<platform::TaskRunner>());
        })
        .AsSingle();
    container.Bind<mc::Secondary::ICityStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            // Weak, so the service does not prolong the life of the game data.
            std::weak_ptr<VeskoGameStaticModel> gameData = c.TryResolve<VeskoGameStaticModel>();
            // Each call locks the data again: the caller gets a strong, read-only pointer that
            // keeps the records alive while it is held, or null once the game data is gone.
            return std::make_shared<city::CityStaticModelsService>(
                [gameData]() -> std::shared_ptr<const VeskoGameStaticModel> { return gameData.lock(); });
        })
        .AsSingle();
    container.Bind<mc::Secondary::ICityPersistentDataService>()
        .FromMethod([](DiContainer& c) {
            city::CityPersistentDataService::Ports ports;
            ports.saveService = c.TryResolve<data::save::ISaveService>();
            ports.currencyService = c.TryResolve<rules::ICurrencyService>();
            ports.moneyPersistence = c.TryResolve<economy::MoneyPersistenceService>();
            ports.reputationPersistence = c.TryResolve<economy::ReputationPersistenceService>();
            ports.zonesSaveService = c.TryResolve<rules::Secondary::IZonesSystemSaveService>();
            // This closes the circle from the city system through its controllers back to itself.
            // It works as long as the persistence service is first built after the city system is
            // complete.
            ports.citySystem = c.Resolve<mc::Primary::ICitySystem>();
            ports.cityStaticModels = c.Resolve<mc::Secondary::ICityStaticModelsService>();
            // Optional here, although a controller demands the same time service with Resolve. The
            // persistence service can thus be built without a clock, but a controller cannot.
            ports.timeService = c.TryResolve<modules::time::Primary::ITimeService>();
            return std::make_shared<city::CityPersistentDataService>(std::move(ports));
        })
        .AsSingle();
    // Takes nothing from the container, so it can be built at any point, even in the middle of
    // building the city system.
    container.Bind<mc::Secondary::ICityProgressService>()
        .FromMethod([](DiContainer&) { return std::make_shared<city::CityProgressService>(); })
        .AsSingle();
    container.Bind<mc::Secondary::ICityZonesService>()
        .FromMethod([](DiContainer& c) {
            // Creation and hierarchy are two separate interfaces of the zones module, and each may
            // be null on its own.
            return std::make_shared<mc::CityZonesDefaultService>(
                c.TryResolve<modules::zones::Primary::IZonesCreationService>(),
                c.TryResolve<modules::zones::Primary::IZonesHierarchyService>());
        })
        .AsSingle();
    container.Bind<mc::Secondary::ICityPathfindingSystem>()
        .FromMethod([](DiContainer& c) {
            // The task runner is required but the pathfinder is not, so the system is still
            // created, with a null pathfinder, when none is bound.
            return std::make_shared<city::VeskoCityPathfindingSystem>(
                c.Resolve<platform::TaskRunner>(), c.TryResolve<platform::pathfinding::Pathfinder>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
