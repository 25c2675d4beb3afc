#include "modules/queue/QueueComponents.h"

#include "modules/queue/QueueView.h"
#include "platform/scenes/ComponentRegistry.h"

namespace modules::queue {

void RegisterQueueComponents(platform::ComponentRegistry& registry) {
    // Its places are read from the children at Initialize: no fields.
    registry.Register<QueueView>("QueueView");
}

}  // namespace modules::queue
