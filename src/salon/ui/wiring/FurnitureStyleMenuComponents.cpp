/*
 * Adds the furniture-style menu, its styles displayer, the single style widget and the premium
 * banner to the component registry passed in. The widget headers are included here alone, so
 * callers of the function need only a forward declaration of the registry.
 */
#include "salon/ui/wiring/FurnitureStyleMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleWidget.h"
#include "salon/ui/menus/furniture/FurnitureStylesDisplayerWidget.h"
#include "salon/ui/menus/furniture/PremiumStyleBannerWidget.h"

namespace salon::ui {

void RegisterFurnitureStyleMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::furniture;
    registry.Register<FurnitureStyleMenu>();
    registry.Register<FurnitureStylesDisplayerWidget>();
    registry.Register<FurnitureStyleWidget>();
    registry.Register<PremiumStyleBannerWidget>();
}

}  // namespace salon::ui
