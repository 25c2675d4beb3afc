#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::clients {

// The clients glue's scene components.
void RegisterClientsComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::clients
