/*
 * Declares the entry point that registers the zone components.
 */
#pragma once

namespace platform {
// A forward declaration is enough for a reference parameter.
class ComponentRegistry;
}

namespace salon::game::wiring {

void RegisterZonesComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
