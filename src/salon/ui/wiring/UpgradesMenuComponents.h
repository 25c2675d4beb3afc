#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the upgrades menu: the menu and its widgets.
void RegisterUpgradesMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
