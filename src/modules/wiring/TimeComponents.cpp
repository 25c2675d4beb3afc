/*
 * Adds TimeScheduledObject to the component registry so that scenes can hold it.
 */
#include "modules/wiring/TimeComponents.h"

#include "modules/time/TimeScheduledObject.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterTimeComponents(platform::ComponentRegistry& registry) {
    registry.Register<time::TimeScheduledObject>();
}

}  // namespace modules::wiring
