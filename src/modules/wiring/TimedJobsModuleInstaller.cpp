#include "modules/wiring/TimedJobsModuleInstaller.h"

#include <memory>

#include "modules/timedjobs/TimedJobsSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::timedjobs {

void TimedJobsModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::ITimedJobsSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<TimedJobsSystem>(c.Resolve<Secondary::ITimedJobModelFactory>(),
                                                     c.Resolve<Secondary::ITimedJobControllerFactory>());
        })
        .AsSingle();
}

}  // namespace modules::timedjobs
