#pragma once

namespace platform {
class ComponentRegistry;
namespace fsm {
class ActionRegistry;
}
}  // namespace platform

namespace modules::wiring {

// The camera module's scene components and installers, and its five state-machine actions.
void RegisterCameraComponents(platform::ComponentRegistry& registry, platform::fsm::ActionRegistry& actions);

}  // namespace modules::wiring
