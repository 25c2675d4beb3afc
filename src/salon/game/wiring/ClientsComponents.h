#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

// The clients glue's scene components.
void RegisterClientsComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
