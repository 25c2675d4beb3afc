/*
 * Turns a set of services into the four functions a zone calls to make its sub-controllers. Each
 * function takes just the zone; the services it passes on are bound inside it.
 */
#include "modules/zones/ZoneSubControllerFactories.h"

#include "modules/zones/ZoneController.h"

namespace modules::zones {

ZoneSubControllerFactories MakeDefaultSubControllerFactories(const ZoneServices& services) {
    ZoneSubControllerFactories factories;
    // Captured by copy, since the functions outlive the reference passed in. The copy shares
    // ownership, so the services live at least as long as the functions.
    factories.build = [services](ZoneController& zone) {
        return std::make_shared<ZoneBuildSubController>(zone, services.settings, services.buildJobViewsPool,
                                                        services.eventsListener);
    };
    factories.hierarchy = [](ZoneController& zone) {
        return std::make_shared<ZoneHierarchySubController>(zone);
    };
    // One generator for every zone when none is given, so zones made alike do not draw alike.
    const auto random = services.random ? services.random : std::make_shared<platform::Random>();
    factories.slots = [services, random](ZoneController& zone) {
        // Passes the captured generator and not services.random, which may be null.
        return std::make_shared<ZoneSlotsSubController>(zone, services.slotControllerFactory, random);
    };
    factories.timedJobs = [services](ZoneController& zone) {
        return std::make_shared<ZoneTimedJobsSubController>(
            zone, services.jobsSystem, services.effectsService, services.jobDurationProvider);
    };
    return factories;
}

}  // namespace modules::zones
