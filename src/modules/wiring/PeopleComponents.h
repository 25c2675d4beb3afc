#pragma once

namespace platform {
class ComponentRegistry;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace modules::wiring {

void RegisterPeopleComponents(platform::ComponentRegistry& registry);
// The person actions of authored machines.
void RegisterPeopleActions(platform::fsm::ActionRegistry& registry);

}  // namespace modules::wiring
