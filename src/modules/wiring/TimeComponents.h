#pragma once

namespace platform {
class ComponentRegistry;
}

namespace modules::wiring {

// The time module's scene components.
void RegisterTimeComponents(platform::ComponentRegistry& registry);

}  // namespace modules::wiring
