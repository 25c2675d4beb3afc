#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::root {

// The game root and the animation state behaviours of the game scene.
void RegisterRootComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::root
