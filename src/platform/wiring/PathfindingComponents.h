#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::wiring {

// Registers the path-finding scene components (WaypointGraph, Seeker) under their type names.
void RegisterPathfindingComponents(ComponentRegistry& registry);

}  // namespace platform::wiring
