/*
 * Registers the restart manager and nine task types in the caller's registry.
 * RegisterKernelComponents calls it as its last step, after adding the basic task types and the
 * task manager itself. A further task type of this group needs both its include and its own
 * Register line here.
 */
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

namespace core::wiring {

void RegisterKernelTaskComponents(platform::ComponentRegistry& registry) {
    // Scene data needs this type for the restartManager field of DIKernelInstaller, which logs an
    // error and binds no restart manager when that field is empty.
    registry.Register<kernel::RestartManager>();
    registry.Register<kernel::TaskEnableInactivityCheck>();
    registry.Register<kernel::TaskEnterInitialScene>();
    registry.Register<kernel::TaskEnterScene>();
    registry.Register<kernel::TaskInitLocale>();
    registry.Register<kernel::TaskRestart>();
    registry.Register<kernel::TaskStartKernel>();
    registry.Register<kernel::TaskStopKernel>();
    registry.Register<kernel::TaskUnloadScene>();
    // The type sits in the nested rules namespace, and its header's name carries a Rules prefix
    // that the class name lacks.
    registry.Register<kernel::rules::TaskInitControllers>();
}

}  // namespace core::wiring
