#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the staff menu: the menu, its panels, tiles, info board and hearts.
void RegisterStaffMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
