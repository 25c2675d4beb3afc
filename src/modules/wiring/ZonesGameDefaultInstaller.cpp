/*
 * Wires the default zone services and factories together through the container: those with
 * dependencies are made by a lambda that resolves them, the two stand-alone ones are named by
 * type, and the settings are a ready instance. IZonesSystem, ZoneSubControllerFactories,
 * IZonesInSceneService and IZoneStaticModelsService are resolved but not bound here, so they have
 * to come from other bindings.
 */
#include "modules/wiring/ZonesGameDefaultInstaller.h"

#include <memory>

#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneBuildJobViewsDefaultPool.h"
#include "modules/zones/ZoneControllerDefaultFactory.h"
#include "modules/zones/ZoneDefaultSettings.h"
#include "modules/zones/ZoneModelDefaultFactory.h"
#include "modules/zones/ZoneTimedJobEffectsDefaultService.h"
#include "modules/zones/ZonesCreationDefaultService.h"
#include "modules/zones/ZonesHierarchyDefaultService.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/Component.h"

namespace modules::wiring {

void ZonesGameDefaultInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<zones::Primary::IZonesHierarchyService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<zones::ZonesHierarchyDefaultService>(
                c.Resolve<zones::Primary::IZonesSystem>());
        })
        .AsSingle();
    container.Bind<zones::Primary::IZonesCreationService>()
        .FromMethod([](DiContainer& c) {
            // Scene views are injected through this container before they are initialised.
            auto inject = [handle = c.handle()](const platform::Ref<zones::Secondary::IZoneView>& view) {
                // The container is asked for through the handle at each call, so a view is left
                // uninjected once the handle yields none.
                const auto container = handle.Get();
                // IZoneView does not derive from Component, so this casts across on the runtime
                // type; a null view, or one that is no Component, gives null and is skipped.
                if (auto* component = dynamic_cast<platform::Component*>(view.Get()); container && component)
                    container->Inject(component);
            };
            return std::make_shared<zones::ZonesCreationDefaultService>(
                c.Resolve<zones::Primary::IZonesSystem>(),
                c.Resolve<zones::Secondary::IZonesInSceneService>(), inject);
        })
        .AsSingle();
    container.Bind<zones::Secondary::IZoneControllerFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<zones::ZoneControllerDefaultFactory>(
                c.Resolve<zones::Secondary::IZoneSettings>(), c.Resolve<zones::ZoneSubControllerFactories>());
        })
        .AsSingle();
    container.Bind<zones::Secondary::IZoneModelFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<zones::ZoneModelDefaultFactory>(
                c.Resolve<zones::Secondary::IZoneStaticModelsService>());
        })
        .AsSingle();
    // Level 0 has factor 0 and level 1 has factor 1. BuildJobController starts a job at level 0,
    // so with this table a job gains no work until its level is raised.
    container.Bind<zones::Secondary::IZoneSettings>().FromInstance(
        std::make_shared<zones::ZoneDefaultSettings>(std::vector<float>{0.0f, 1.0f}));
    container.Bind<zones::Secondary::ISlotControllerFactory>()
        .FromMethod([](DiContainer& c) {
            // The listener is optional, hence TryResolve: SlotController tests its listener for
            // null before reporting to it.
            return std::make_shared<zones::SlotControllerDefaultFactory>(
                c.TryResolve<zones::Secondary::ISlotEventsListener>());
        })
        .AsSingle();
    container.Bind<zones::Secondary::IZoneBuildJobViewsPool>()
        .To<zones::ZoneBuildJobViewsDefaultPool>()
        .AsSingle();
    container.Bind<zones::Secondary::IZoneTimedJobEffectsService>()
        .To<zones::ZoneTimedJobEffectsDefaultService>()
        .AsSingle();
}

}  // namespace modules::wiring
