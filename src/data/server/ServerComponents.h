#pragma once

namespace platform {
class ComponentRegistry;
}

namespace data::server {

// Registers the server layer's scene component types under their type names: TaskStopWebCallEngine.
void RegisterServerComponents(platform::ComponentRegistry& registry);

}  // namespace data::server
