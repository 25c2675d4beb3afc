/*
 * Declares the registration of the salon's city components against a forward-declared registry.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

void RegisterCityComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
