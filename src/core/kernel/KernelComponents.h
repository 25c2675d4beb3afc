#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {
class ComponentRegistry;
class ReferenceResolver;
}  // namespace platform

namespace core::kernel {

class Task;

// Registers the scene component types of the application spine under their type names: Task,
// TaskCacheable, TaskSetSceneContext, TaskWait, TaskManager, SceneController, Kernel, KernelHack, the
// installers DIKernelInstaller, DIProjectContextInstaller, DITaskManagerInstaller, DIMessageBusInstaller, and
// the restart manager with the kernel's task kinds (RegisterKernelTaskComponents).
void RegisterKernelComponents(platform::ComponentRegistry& registry);

// The scene fields every task kind shares: "dependencies" (array of references), "dontRunAgain", "isBoot",
// "_valueMaxProgress", "NodePosition" ([x, y]) and "Depth". Task kinds of other features configure their
// base part with this.
void ConfigureTask(Task& task, const nlohmann::ordered_json& fields,
                   const platform::ReferenceResolver& resolver);

}  // namespace core::kernel
