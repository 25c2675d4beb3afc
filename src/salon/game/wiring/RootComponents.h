#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

// The game root and the animation state behaviours of the game scene.
void RegisterRootComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
