#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::rules {

// The salon rules' scene components.
void RegisterRulesComponents(platform::ComponentRegistry& registry);

}  // namespace salon::rules
