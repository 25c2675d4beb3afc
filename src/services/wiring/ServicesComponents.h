#pragma once

namespace platform {
class ComponentRegistry;
}

namespace services {

// Registers the scene components of the platform services (installers, tasks, scene objects) and of the
// outside-service stand-ins under their type names.
void RegisterServicesComponents(platform::ComponentRegistry& registry);

}  // namespace services
