#pragma once

namespace platform {
class ComponentRegistry;
}

namespace modules::wiring {

// The city module's scene components: the city view and the module installer.
void RegisterCityComponents(platform::ComponentRegistry& registry);

}  // namespace modules::wiring
