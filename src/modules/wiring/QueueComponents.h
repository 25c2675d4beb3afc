#pragma once

namespace platform {
class ComponentRegistry;
}

namespace modules::queue {

// Registers the queue's scene components under their type names.
void RegisterQueueComponents(platform::ComponentRegistry& registry);

}  // namespace modules::queue
