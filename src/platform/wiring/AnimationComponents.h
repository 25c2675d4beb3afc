#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::animation {

// Registers the Animator under its type name.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace platform::animation
