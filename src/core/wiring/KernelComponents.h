#pragma once

namespace platform {
class ComponentRegistry;
}  // namespace platform

namespace core::wiring {

// Registers the scene component types of the application spine under their type names: Task,
// TaskCacheable, TaskSetSceneContext, TaskWait, TaskManager, SceneController, Kernel, KernelHack, the
// installers DIKernelInstaller, DIProjectContextInstaller, DITaskManagerInstaller, DIMessageBusInstaller, and
// the restart manager with the kernel's task kinds (RegisterKernelTaskComponents).
void RegisterKernelComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
