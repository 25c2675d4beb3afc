/*
 * Binds the zones system and the set of sub-controller factories, each made by a lambda that
 * gathers its parts from the container. With the default controller factory the chain runs from
 * IZonesSystem to IZoneControllerFactory to ZoneSubControllerFactories. Neither lambda here asks
 * for IZonesSystem itself, which would close that chain into a circle.
 */
#include "modules/wiring/ZonesModuleInstaller.h"

#include <memory>

#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void ZonesModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<zones::Primary::IZonesSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<zones::ZonesSystem>(
                c.Resolve<zones::Secondary::IZoneModelFactory>(),
                c.Resolve<zones::Secondary::IZoneControllerFactory>(),
                c.TryResolve<zones::Secondary::IZonesInSceneService>());
        })
        .AsSingle();
    container.Bind<zones::ZoneSubControllerFactories>()
        .FromMethod([](platform::DiContainer& c) {
            // Each port is looked up with TryResolve, so this binding demands none of them;
            // MakeDefaultSubControllerFactories is given whatever was found.
            zones::ZoneServices services;
            services.settings = c.TryResolve<zones::Secondary::IZoneSettings>();
            services.buildJobViewsPool = c.TryResolve<zones::Secondary::IZoneBuildJobViewsPool>();
            services.eventsListener = c.TryResolve<zones::Secondary::IZonesEventsListenerProxy>();
            services.slotControllerFactory = c.TryResolve<zones::Secondary::ISlotControllerFactory>();
            services.random = c.TryResolve<platform::Random>();
            services.jobsSystem = c.TryResolve<timedjobs::Primary::ITimedJobsSystem>();
            services.effectsService = c.TryResolve<zones::Secondary::IZoneTimedJobEffectsService>();
            services.jobDurationProvider = c.TryResolve<zones::Secondary::ITimedJobDurationProvider>();
            return std::make_shared<zones::ZoneSubControllerFactories>(
                zones::MakeDefaultSubControllerFactories(services));
        })
        .AsSingle();
}

}  // namespace modules::wiring
