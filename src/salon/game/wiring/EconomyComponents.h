/*
 * Declares the registration of the economy's scene components against a forward-declared registry.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

void RegisterEconomyComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
