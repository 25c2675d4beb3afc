/*
 * Adds the upgrades menu's component types to the registry it is given, one Register call per
 * type: the menu, its navigation, info, data and category widgets, the list with its elements, and
 * the filter. It keeps no state, and RegisterUiComponents calls it with the registry shared by the
 * whole UI.
 */
#include "salon/ui/wiring/UpgradesMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/upgrades/CategoryEnhancedWidget.h"
#include "salon/ui/menus/upgrades/UpgradeElementWidget.h"
#include "salon/ui/menus/upgrades/UpgradeableDataWidget.h"
#include "salon/ui/menus/upgrades/UpgradeableInfoWidget.h"
#include "salon/ui/menus/upgrades/UpgradeablesNavigationWidget.h"
#include "salon/ui/menus/upgrades/UpgradesDisplayerWidget.h"
#include "salon/ui/menus/upgrades/UpgradesFilterButton.h"
#include "salon/ui/menus/upgrades/UpgradesFilterWidget.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"

namespace salon::ui {

void RegisterUpgradesMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::upgrades;
    registry.Register<UpgradesMenu>();
    registry.Register<UpgradeablesNavigationWidget>();
    registry.Register<UpgradeableInfoWidget>();
    registry.Register<UpgradeableDataWidget>();
    registry.Register<CategoryEnhancedWidget>();
    registry.Register<UpgradesDisplayerWidget>();
    // The displayer and the element are distinct types, and so are the filter widget and its
    // button below, so each pair takes two lines.
    registry.Register<UpgradeElementWidget>();
    registry.Register<UpgradesFilterWidget>();
    registry.Register<UpgradesFilterButton>();
}

}  // namespace salon::ui
