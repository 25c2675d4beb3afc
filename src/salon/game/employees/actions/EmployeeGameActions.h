#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game {

// The employee machine's actions, by class name.
void RegisterEmployeeGameActions(platform::fsm::ActionRegistry& registry);

}  // namespace salon::game
