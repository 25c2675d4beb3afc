#pragma once

namespace platform {
class ComponentRegistry;
namespace fsm {
class ActionRegistry;
}
}  // namespace platform

namespace salon::game::wiring {

// The person machines (ClientFSM, EmployeeFSM, PropPeopleFSM) and the actions that enter their sub-states.
void RegisterPeopleFsmComponents(platform::ComponentRegistry& registry,
                                 platform::fsm::ActionRegistry& actions);

}  // namespace salon::game::wiring
