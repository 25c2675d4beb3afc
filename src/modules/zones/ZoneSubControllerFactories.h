#pragma once

#include <functional>
#include <memory>

#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/zones/Secondary/ISlotControllerFactory.h"
#include "modules/zones/Secondary/ITimedJobDurationProvider.h"
#include "modules/zones/Secondary/IZoneBuildJobViewsPool.h"
#include "modules/zones/Secondary/IZoneSettings.h"
#include "modules/zones/Secondary/IZoneTimedJobEffectsService.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "platform/values/Random.h"

namespace modules::zones {

class ZoneController;
class ZoneBuildSubController;
class ZoneHierarchySubController;
class ZoneSlotsSubController;
class ZoneTimedJobsSubController;

// How a zone makes its four sub-controllers, each from the zone alone. A game with its own
// sub-controllers replaces the ones it derives; an empty entry makes the module's with no services.
struct ZoneSubControllerFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(ZoneController&)>;

    Factory<ZoneBuildSubController> build;
    Factory<ZoneHierarchySubController> hierarchy;
    Factory<ZoneSlotsSubController> slots;
    Factory<ZoneTimedJobsSubController> timedJobs;
};

// The services the module's sub-controllers work with; any may be missing (that step is skipped).
struct ZoneServices {
    std::shared_ptr<Secondary::IZoneSettings> settings;
    std::shared_ptr<Secondary::IZoneBuildJobViewsPool> buildJobViewsPool;
    std::shared_ptr<Secondary::IZonesEventsListenerProxy> eventsListener;
    std::shared_ptr<Secondary::ISlotControllerFactory> slotControllerFactory;
    std::shared_ptr<platform::Random> random;  // draws of GetRandomSlot
    std::shared_ptr<timedjobs::Primary::ITimedJobsSystem> jobsSystem;
    std::shared_ptr<Secondary::IZoneTimedJobEffectsService> effectsService;
    std::shared_ptr<Secondary::ITimedJobDurationProvider> jobDurationProvider;  // optional
};

// Factories of the module's own sub-controllers over the services.
[[nodiscard]] ZoneSubControllerFactories MakeDefaultSubControllerFactories(const ZoneServices& services);

}  // namespace modules::zones
