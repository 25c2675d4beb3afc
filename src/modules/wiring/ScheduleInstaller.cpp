#include "modules/wiring/ScheduleInstaller.h"

#include <memory>

#include "modules/schedule/ScheduleService.h"
#include "platform/di/DiContainer.h"

namespace modules::schedule {

void ScheduleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::IScheduleService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<ScheduleService>(c.Resolve<Secondary::IScheduleTypeConverter>(),
                                                     c.Resolve<Secondary::IScheduleStaticModelsService>(),
                                                     c.TryResolve<Secondary::IScheduleEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::schedule
