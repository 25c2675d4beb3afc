#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the shop: the menu and its store, manager and spin items.
void RegisterShopMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
