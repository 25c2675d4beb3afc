#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the card-pack result screen: the menu, its portrait and its card
// information.
void RegisterGachaMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
