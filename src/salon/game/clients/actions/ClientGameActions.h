#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game {

// The client actions, by class name, for the authored client machines.
void RegisterClientGameActions(platform::fsm::ActionRegistry& registry);

}  // namespace salon::game
