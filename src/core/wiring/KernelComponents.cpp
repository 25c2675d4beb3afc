/*
 * Registers the kernel's scene components in one call: basic tasks, their manager, the scene
 * controller, the kernel and the related installers. It then passes the same registry on to
 * RegisterKernelTaskComponents, so a caller that also called that function would register its
 * types twice. The settings classes are not registered here, since the installers hold them as
 * shared_ptr objects and not as component references.
 */
#include "core/wiring/KernelComponents.h"

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelHack.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/Task.h"
#include "core/kernel/TaskCacheable.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/kernel/TaskSetSceneContext.h"
#include "core/kernel/TaskWait.h"
#include "core/wiring/DIKernelInstaller.h"
#include "core/wiring/DIMessageBusInstaller.h"
#include "core/wiring/DIProjectContextInstaller.h"
#include "core/wiring/DITaskManagerInstaller.h"
#include "core/wiring/KernelTaskComponents.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::wiring {

void RegisterKernelComponents(platform::ComponentRegistry& registry) {
    registry.Register<kernel::Task>();
    registry.Register<kernel::TaskCacheable>();
    registry.Register<kernel::TaskSetSceneContext>();
    registry.Register<kernel::TaskWait>();
    registry.Register<kernel::TaskManager>();
    registry.Register<kernel::SceneController>();
    registry.Register<kernel::Kernel>();
    registry.Register<kernel::KernelHack>();
    registry.Register<DIKernelInstaller>();
    registry.Register<DIProjectContextInstaller>();
    registry.Register<DITaskManagerInstaller>();
    registry.Register<DIMessageBusInstaller>();
    // RestartManager is registered by this call and not in the list above, although
    // DIKernelInstaller has a reference field for one.
    RegisterKernelTaskComponents(registry);
}

}  // namespace core::wiring
