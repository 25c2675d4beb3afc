#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game {

// The actions shared by every salon person's machines, each under its class name.
void RegisterPeopleGameActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game
