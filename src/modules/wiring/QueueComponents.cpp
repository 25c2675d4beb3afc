/*
 * Adds QueueView to the component registry so that scenes can hold it.
 */
#include "modules/wiring/QueueComponents.h"

#include "modules/queue/QueueView.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterQueueComponents(platform::ComponentRegistry& registry) { registry.Register<queue::QueueView>(); }

}  // namespace modules::wiring
