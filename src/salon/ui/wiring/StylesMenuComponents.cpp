/*
 * Adds the styles menu's component types to the registry it is given, from the menu and its
 * submenu down to the single widgets. RegisterUiComponents calls it with the registry that the
 * other menus share.
 */
#include "salon/ui/wiring/StylesMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/styles/CategoryWidget.h"
#include "salon/ui/menus/styles/StarsWidget.h"
#include "salon/ui/menus/styles/StyleElementWidget.h"
#include "salon/ui/menus/styles/StyleInfoWidget.h"
#include "salon/ui/menus/styles/StylesDisplayerWidget.h"
#include "salon/ui/menus/styles/StylesMenu.h"
#include "salon/ui/menus/styles/StylesSubmenu.h"

namespace salon::ui {

void RegisterStylesMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::styles;
    registry.Register<StylesMenu>();
    // The submenu is a component type in its own right, so it is registered beside the menu, and
    // so is each widget below.
    registry.Register<StylesSubmenu>();
    registry.Register<StylesDisplayerWidget>();
    registry.Register<StyleElementWidget>();
    registry.Register<StyleInfoWidget>();
    registry.Register<StarsWidget>();
    registry.Register<CategoryWidget>();
}

}  // namespace salon::ui
