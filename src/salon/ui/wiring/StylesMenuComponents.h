#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the styles menu: the menu, its tabs and its widgets.
void RegisterStylesMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
