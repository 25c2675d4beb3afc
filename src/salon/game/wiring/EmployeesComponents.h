#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game::wiring {

// The employees feature's scene components: its installer.
void RegisterEmployeesComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game::wiring
