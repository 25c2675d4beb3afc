#include "salon/game/wiring/TimeComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/time/VeskoTimeScheduled.h"

namespace salon::game::time {

void RegisterTimeComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoTimeScheduled>();
}

}  // namespace salon::game::time
