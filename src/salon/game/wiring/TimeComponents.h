/*
 * Declares the time components' registration against a forward-declared registry, without its
 * header.
 */
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

void RegisterTimeComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
