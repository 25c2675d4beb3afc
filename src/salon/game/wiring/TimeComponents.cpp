/*
 * Registers VeskoTimeScheduled with the component registry the caller passes in, which is borrowed
 * for the call only.
 */
#include "salon/game/wiring/TimeComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/time/VeskoTimeScheduled.h"

namespace salon::game::wiring {

void RegisterTimeComponents(platform::ComponentRegistry& registry) {
    registry.Register<time::VeskoTimeScheduled>();
}

}  // namespace salon::game::wiring
