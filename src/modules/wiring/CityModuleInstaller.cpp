#include "modules/wiring/CityModuleInstaller.h"

#include <memory>

#include "modules/city/CitiesDictionary.h"
#include "modules/city/CitySystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/routines/RoutineScheduler.h"

namespace modules::city {

void BindCitiesTaskRunner(platform::DiContainer& container) {
    if (container.HasBinding<platform::TaskRunner>()) return;
    container.Bind<platform::TaskRunner>()
        .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<platform::TaskRunner> {
            const auto routines = c.TryResolve<platform::RoutineScheduler>();
            if (!routines) {
                platform::Log::Error("#CITY# The container has no engine routines; no task runner");
                return nullptr;
            }
            return std::make_shared<platform::TaskRunner>(*routines, "Cities");
        })
        .AsSingle();
}

void CityModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    BindCitiesTaskRunner(container);
    container.BindFactory<CityModel, int, std::shared_ptr<const CityStaticModel>>();
    container.BindFactory<CityController, std::shared_ptr<CityModel>>().FromMethod(
        [](DiContainer& c, std::shared_ptr<CityModel> model) {
            CityController::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            ports.sceneLoader = c.Resolve<Secondary::ICitySceneService>();
            ports.eventListener = c.TryResolve<Secondary::ICityEventListener>();
            ports.persistentLoadService = c.Resolve<Secondary::ICityPersistentDataService>();
            ports.timeService = c.Resolve<time::Primary::ITimeService>();
            ports.sceneFinder = c.Resolve<core::ISceneFinderService>();
            ports.cityZonesService = c.Resolve<Secondary::ICityZonesService>();
            return std::make_shared<CityController>(std::move(model), std::move(ports));
        });
    container.Bind<CitiesDictionary>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<CitiesDictionary>(c.Resolve<Secondary::ICityStaticModelsService>(),
                                                      c.Resolve<CitiesDictionary::ModelFactory>(),
                                                      c.Resolve<CitiesDictionary::ControllerFactory>());
        })
        .AsSingle();
    container.Bind<Primary::ICitySystem>()
        .FromMethod([](DiContainer& c) {
            CitySystem::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            ports.pathFindingSystem = c.TryResolve<Secondary::ICityPathfindingSystem>();
            ports.progressService = c.TryResolve<Secondary::ICityProgressService>();
            ports.zonesSystem = c.TryResolve<zones::Primary::IZonesSystem>();
            ports.citiesDictionary = c.Resolve<CitiesDictionary>();
            return std::make_shared<CitySystem>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace modules::city
