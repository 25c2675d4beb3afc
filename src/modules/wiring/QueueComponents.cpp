#include "modules/wiring/QueueComponents.h"

#include "modules/queue/QueueView.h"
#include "platform/scenes/ComponentRegistry.h"

namespace modules::queue {

void RegisterQueueComponents(platform::ComponentRegistry& registry) { registry.Register<QueueView>(); }

}  // namespace modules::queue
