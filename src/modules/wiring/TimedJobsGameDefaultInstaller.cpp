/*
 * Supplies the default model and controller factories that TimedJobsModuleInstaller's recipe
 * resolves, so the two installers complement each other.
 */
#include "modules/wiring/TimedJobsGameDefaultInstaller.h"

#include <memory>

#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void TimedJobsGameDefaultInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<timedjobs::Secondary::ITimedJobControllerFactory>()
        .FromMethod([](platform::DiContainer& c) {
            // The views pool is looked up once, when the single factory is built; a pool bound
            // after that doesn't reach it.
            return std::make_shared<timedjobs::TimedJobControllerDefaultFactory>(
                c.TryResolve<timedjobs::Secondary::ITimedJobViewsPool>());
        })
        .AsSingle();
    container.Bind<timedjobs::Secondary::ITimedJobModelFactory>()
        .To<timedjobs::TimedJobModelDefaultFactory>()
        .AsSingle();
}

}  // namespace modules::wiring
