#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::wiring {

// Colliders and bodies for scene files.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace platform::wiring
