#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::rules {

// Registers the salon rules' scene components under their type names.
void RegisterRulesComponents(platform::ComponentRegistry& registry);

}  // namespace salon::rules
