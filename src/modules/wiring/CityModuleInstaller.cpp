/*
 * Sets up the object graph behind the city system: CitySystem is given the CitiesDictionary, which
 * is given one factory for models and one for controllers. Installing only records recipes, and
 * the ports are looked up when an object is made. The controllers and the system resolve the same
 * task runner binding, which is put in place first.
 */
#include "modules/wiring/CityModuleInstaller.h"

#include <memory>

#include "modules/city/CitiesDictionary.h"
#include "modules/city/CitySystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/routines/RoutineScheduler.h"

namespace modules::wiring {

void BindCitiesTaskRunner(platform::DiContainer& container) {
    // A runner bound earlier wins, whoever bound it, so an installer that brings its own has to
    // run before this one.
    if (container.HasBinding<platform::TaskRunner>()) return;
    // The return type is spelled out because one path returns nullptr and the other a shared_ptr,
    // from which no common type can be deduced.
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
    container.BindFactory<city::CityModel, int, std::shared_ptr<const city::CityStaticModel>>();
    // The lambda runs again for a new controller, so the ports are collected per controller rather
    // than once at install.
    container.BindFactory<city::CityController, std::shared_ptr<city::CityModel>>().FromMethod(
        [](DiContainer& c, std::shared_ptr<city::CityModel> model) {
            city::CityController::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            ports.sceneLoader = c.Resolve<city::Secondary::ICitySceneService>();
            // The listener is the one port here that may be unbound.
            ports.eventListener = c.TryResolve<city::Secondary::ICityEventListener>();
            ports.persistentLoadService = c.Resolve<city::Secondary::ICityPersistentDataService>();
            ports.timeService = c.Resolve<time::Primary::ITimeService>();
            ports.sceneFinder = c.Resolve<core::ISceneFinderService>();
            ports.cityZonesService = c.Resolve<city::Secondary::ICityZonesService>();
            return std::make_shared<city::CityController>(std::move(model), std::move(ports));
        });
    container.Bind<city::CitiesDictionary>()
        .FromMethod([](DiContainer& c) {
            // The two factories are looked up by type, so ModelFactory and ControllerFactory have
            // to match the signatures of the BindFactory calls above.
            return std::make_shared<city::CitiesDictionary>(
                c.Resolve<city::Secondary::ICityStaticModelsService>(),
                c.Resolve<city::CitiesDictionary::ModelFactory>(),
                c.Resolve<city::CitiesDictionary::ControllerFactory>());
        })
        .AsSingle();
    container.Bind<city::Primary::ICitySystem>()
        .FromMethod([](DiContainer& c) {
            city::CitySystem::Ports ports;
            ports.tasks = c.Resolve<platform::TaskRunner>();
            // Pathfinding, progress and zones are optional; the task runner and the dictionary are
            // required.
            ports.pathFindingSystem = c.TryResolve<city::Secondary::ICityPathfindingSystem>();
            ports.progressService = c.TryResolve<city::Secondary::ICityProgressService>();
            ports.zonesSystem = c.TryResolve<zones::Primary::IZonesSystem>();
            ports.citiesDictionary = c.Resolve<city::CitiesDictionary>();
            return std::make_shared<city::CitySystem>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace modules::wiring
