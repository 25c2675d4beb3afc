/*
 * Adds the waypoint graph and the seeker to the given registry, in two independent calls that pass
 * nothing but the type.
 */
#include "platform/wiring/PathfindingComponents.h"

#include "platform/pathfinding/Seeker.h"
#include "platform/pathfinding/WaypointGraph.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::wiring {

void RegisterPathfindingComponents(ComponentRegistry& registry) {
    registry.Register<pathfinding::WaypointGraph>();
    registry.Register<pathfinding::Seeker>();
}

}  // namespace platform::wiring
