#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

// Registers the scene component types of the story menu and of the love-interest menu: the menus, their
// lists, elements and the story board.
void RegisterStoryMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
