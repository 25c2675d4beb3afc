/*
 * Declares the function that registers the furniture-style menu's scene component types.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::ui {

void RegisterFurnitureStyleMenuComponents(platform::ComponentRegistry& registry);

}  // namespace salon::ui
