#include "core/wiring/KernelTaskComponents.h"

#include "core/kernel/RestartManager.h"
#include "core/kernel/TaskEnableInactivityCheck.h"
#include "core/kernel/TaskEnterInitialScene.h"
#include "core/kernel/TaskEnterScene.h"
#include "core/kernel/TaskInitLocale.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskRestart.h"
#include "core/kernel/TaskStartKernel.h"
#include "core/kernel/TaskStopKernel.h"
#include "core/kernel/TaskUnloadScene.h"
#include "core/kernel/rules/RulesTaskInitControllers.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::kernel {

void RegisterKernelTaskComponents(platform::ComponentRegistry& registry) {
    registry.Register<RestartManager>();
    registry.Register<TaskEnableInactivityCheck>();
    registry.Register<TaskEnterInitialScene>();
    registry.Register<TaskEnterScene>();
    registry.Register<TaskInitLocale>();
    registry.Register<TaskRestart>();
    registry.Register<TaskStartKernel>();
    registry.Register<TaskStopKernel>();
    registry.Register<TaskUnloadScene>();
    registry.Register<rules::TaskInitControllers>();
}

}  // namespace core::kernel
