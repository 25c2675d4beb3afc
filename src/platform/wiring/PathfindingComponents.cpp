#include "platform/wiring/PathfindingComponents.h"

#include "platform/pathfinding/Seeker.h"
#include "platform/pathfinding/WaypointGraph.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::pathfinding {

void RegisterPathfindingComponents(ComponentRegistry& registry) {
    registry.Register<WaypointGraph>();
    registry.Register<Seeker>();
}

}  // namespace platform::pathfinding
