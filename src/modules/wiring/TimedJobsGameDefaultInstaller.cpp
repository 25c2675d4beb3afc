#include "modules/wiring/TimedJobsGameDefaultInstaller.h"

#include <memory>

#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"
#include "platform/di/DiContainer.h"

namespace modules::timedjobs {

void TimedJobsGameDefaultInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Secondary::ITimedJobControllerFactory>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<TimedJobControllerDefaultFactory>(
                c.TryResolve<Secondary::ITimedJobViewsPool>());
        })
        .AsSingle();
    container.Bind<Secondary::ITimedJobModelFactory>().To<TimedJobModelDefaultFactory>().AsSingle();
}

}  // namespace modules::timedjobs
