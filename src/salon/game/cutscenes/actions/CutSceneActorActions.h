#pragma once

namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game::cutscenes {

// The cut-scene actions on actors and on the camera, each under its class name.
void RegisterCutSceneActorActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game::cutscenes
