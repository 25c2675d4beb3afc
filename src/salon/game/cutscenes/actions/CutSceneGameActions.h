#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game {

// The cut-scene machines' actions for covers, flow, dialog lines, screens and zones, each under its name.
void RegisterCutSceneGameActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game
