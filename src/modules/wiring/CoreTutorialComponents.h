#pragma once

namespace platform {
class ComponentRegistry;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace modules::wiring {

// The framework tutorial controller, its tasks, its installer and its machine actions.
void RegisterCoreTutorialComponents(platform::ComponentRegistry& registry,
                                    platform::fsm::ActionRegistry& actions);

}  // namespace modules::wiring
