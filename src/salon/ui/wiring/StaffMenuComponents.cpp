/*
 * Adds the staff menu's component types to the registry it is given, one Register call per type.
 * It keeps no state of its own, and RegisterUiComponents calls it with the registry shared by the
 * whole UI.
 */
#include "salon/ui/wiring/StaffMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/staff/StaffAtWorkDisplayerWidget.h"
#include "salon/ui/menus/staff/StaffDisplayerWidget.h"
#include "salon/ui/menus/staff/StaffInfoBoardWidget.h"
#include "salon/ui/menus/staff/StaffMenu.h"
#include "salon/ui/menus/staff/StaffTileWidget.h"

namespace salon::ui {

void RegisterStaffMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::staff;
    registry.Register<StaffMenu>();
    // The two displayers are separate types, so each needs its own line; registering one does not
    // bring in the other.
    registry.Register<StaffDisplayerWidget>();
    registry.Register<StaffAtWorkDisplayerWidget>();
    registry.Register<StaffTileWidget>();
    registry.Register<StaffInfoBoardWidget>();
}

}  // namespace salon::ui
