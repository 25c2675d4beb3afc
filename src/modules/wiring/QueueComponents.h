#pragma once

namespace platform {
class ComponentRegistry;
}

namespace modules::wiring {

// Registers the queue's scene components under their type names.
void RegisterQueueComponents(platform::ComponentRegistry& registry);

}  // namespace modules::wiring
