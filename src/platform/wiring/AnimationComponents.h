#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::wiring {

// Registers the Animator under its type name.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace platform::wiring
