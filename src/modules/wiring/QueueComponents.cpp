#include "modules/wiring/QueueComponents.h"

#include "modules/queue/QueueView.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::queue {

void RegisterQueueComponents(platform::ComponentRegistry& registry) { registry.Register<QueueView>(); }

}  // namespace modules::queue
