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

namespace modules::zones {

void ZonesGameDefaultInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<Primary::IZonesHierarchyService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ZonesHierarchyDefaultService>(c.Resolve<Primary::IZonesSystem>());
        })
        .AsSingle();
    container.Bind<Primary::IZonesCreationService>()
        .FromMethod([](DiContainer& c) {
            // Scene views are injected through this container before they are initialised.
            auto inject = [handle = c.handle()](const platform::Ref<Secondary::IZoneView>& view) {
                const auto container = handle.Get();
                if (auto* component = dynamic_cast<platform::Component*>(view.Get()); container && component)
                    container->Inject(component);
            };
            return std::make_shared<ZonesCreationDefaultService>(
                c.Resolve<Primary::IZonesSystem>(), c.Resolve<Secondary::IZonesInSceneService>(), inject);
        })
        .AsSingle();
    container.Bind<Secondary::IZoneControllerFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ZoneControllerDefaultFactory>(c.Resolve<Secondary::IZoneSettings>(),
                                                                  c.Resolve<ZoneSubControllerFactories>());
        })
        .AsSingle();
    container.Bind<Secondary::IZoneModelFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<ZoneModelDefaultFactory>(
                c.Resolve<Secondary::IZoneStaticModelsService>());
        })
        .AsSingle();
    container.Bind<Secondary::IZoneSettings>().FromInstance(
        std::make_shared<ZoneDefaultSettings>(std::vector<float>{0.0f, 1.0f}));
    container.Bind<Secondary::ISlotControllerFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<SlotControllerDefaultFactory>(
                c.TryResolve<Secondary::ISlotEventsListener>());
        })
        .AsSingle();
    container.Bind<Secondary::IZoneBuildJobViewsPool>().To<ZoneBuildJobViewsDefaultPool>().AsSingle();
    container.Bind<Secondary::IZoneTimedJobEffectsService>()
        .To<ZoneTimedJobEffectsDefaultService>()
        .AsSingle();
}

}  // namespace modules::zones
