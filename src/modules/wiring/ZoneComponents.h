#pragma once

namespace platform {
class ComponentRegistry;
namespace fsm {
class ActionRegistry;
}
}  // namespace platform

namespace modules::wiring {

// The zones module's scene components (zone view, slot marker, zoom point) and state-machine actions.
void RegisterZoneComponents(platform::ComponentRegistry& registry);
void RegisterZoneActions(platform::fsm::ActionRegistry& registry);

}  // namespace modules::wiring
