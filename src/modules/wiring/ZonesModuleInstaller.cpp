#include "modules/wiring/ZonesModuleInstaller.h"

#include <memory>

#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::zones {

void ZonesModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::IZonesSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<ZonesSystem>(c.Resolve<Secondary::IZoneModelFactory>(),
                                                 c.Resolve<Secondary::IZoneControllerFactory>(),
                                                 c.TryResolve<Secondary::IZonesInSceneService>());
        })
        .AsSingle();
    container.Bind<ZoneSubControllerFactories>()
        .FromMethod([](platform::DiContainer& c) {
            ZoneServices services;
            services.settings = c.TryResolve<Secondary::IZoneSettings>();
            services.buildJobViewsPool = c.TryResolve<Secondary::IZoneBuildJobViewsPool>();
            services.eventsListener = c.TryResolve<Secondary::IZonesEventsListenerProxy>();
            services.slotControllerFactory = c.TryResolve<Secondary::ISlotControllerFactory>();
            services.random = c.TryResolve<platform::Random>();
            services.jobsSystem = c.TryResolve<timedjobs::Primary::ITimedJobsSystem>();
            services.effectsService = c.TryResolve<Secondary::IZoneTimedJobEffectsService>();
            services.jobDurationProvider = c.TryResolve<Secondary::ITimedJobDurationProvider>();
            return std::make_shared<ZoneSubControllerFactories>(MakeDefaultSubControllerFactories(services));
        })
        .AsSingle();
}

}  // namespace modules::zones
