#include "data/server/ServerComponents.h"

#include "core/kernel/KernelComponents.h"
#include "data/server/TaskStopWebCallEngine.h"
#include "platform/scenes/ComponentRegistry.h"

namespace data::server {

void RegisterServerComponents(platform::ComponentRegistry& registry) {
    registry.Register<TaskStopWebCallEngine>(
        "TaskStopWebCallEngine",
        [](TaskStopWebCallEngine& task, const platform::ComponentRegistry::Json& fields,
           const platform::ReferenceResolver& resolver) {
            core::kernel::ConfigureTask(task, fields, resolver);
        });
}

}  // namespace data::server
