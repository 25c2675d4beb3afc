#pragma once

namespace platform {
class ComponentRegistry;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace salon::rules {

// The salon rules' scene components.
void RegisterRulesComponents(platform::ComponentRegistry& registry);
// The salon rules' state-machine actions, each under its class name.
void RegisterRulesActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::rules
