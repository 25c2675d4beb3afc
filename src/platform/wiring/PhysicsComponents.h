#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::physics {

// Colliders and bodies for scene files.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace platform::physics
