/*
 * Adds the shop's component types to the registry it is given, one Register call per type.
 * RegisterUiComponents calls it along with the functions of the other menus.
 */
#include "salon/ui/wiring/ShopMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/shop/ShopBaseWidget.h"
#include "salon/ui/menus/shop/ShopManagerWidget.h"
#include "salon/ui/menus/shop/ShopMenu.h"
#include "salon/ui/menus/shop/ShopSpinWidget.h"

namespace salon::ui {

void RegisterShopMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::shop;
    // The menu's line does not cover its widgets: each type is registered by itself.
    registry.Register<ShopMenu>();
    registry.Register<ShopBaseWidget>();
    registry.Register<ShopManagerWidget>();
    registry.Register<ShopSpinWidget>();
}

}  // namespace salon::ui
