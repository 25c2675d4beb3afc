/*
 * Binds the timed jobs system but not the two factories it is built from.
 */
#include "modules/wiring/TimedJobsModuleInstaller.h"

#include <memory>

#include "modules/timedjobs/TimedJobsSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void TimedJobsModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<timedjobs::Primary::ITimedJobsSystem>()
        .FromMethod([](platform::DiContainer& c) {
            // Both factories are required; TimedJobsGameDefaultInstaller can provide them, before
            // or after this installer, as long as nothing resolves the system in between.
            return std::make_shared<timedjobs::TimedJobsSystem>(
                c.Resolve<timedjobs::Secondary::ITimedJobModelFactory>(),
                c.Resolve<timedjobs::Secondary::ITimedJobControllerFactory>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
