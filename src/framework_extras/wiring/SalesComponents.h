#pragma once

namespace platform {
class ComponentRegistry;
}

namespace framework_extras::wiring {

// Registers the sales installer under its type name, for scenes that install the framework's sales.
void RegisterSalesComponents(platform::ComponentRegistry& registry);

}  // namespace framework_extras::wiring
