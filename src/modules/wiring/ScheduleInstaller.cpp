/*
 * Leaves the container a recipe that assembles the shared ScheduleService from its ports.
 */
#include "modules/wiring/ScheduleInstaller.h"

#include <memory>

#include "modules/schedule/ScheduleService.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void ScheduleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<schedule::Primary::IScheduleService>()
        .FromMethod([](platform::DiContainer& c) {
            // The type converter and static models must be bound before the first resolve; the
            // events listener may be missing.
            return std::make_shared<schedule::ScheduleService>(
                c.Resolve<schedule::Secondary::IScheduleTypeConverter>(),
                c.Resolve<schedule::Secondary::IScheduleStaticModelsService>(),
                c.TryResolve<schedule::Secondary::IScheduleEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
