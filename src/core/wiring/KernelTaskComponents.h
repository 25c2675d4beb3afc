#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::wiring {

// Registers the restart manager and the kernel's own task kinds under their type names: RestartManager
// ("restartTasks", "inactivityTasks"), TaskEnableInactivityCheck, TaskEnterInitialScene, TaskEnterScene
// ("sceneId", "sceneName"), TaskInitLocale, TaskRestart, TaskStartKernel, TaskStopKernel, TaskUnloadScene
// ("sceneName") and kernel.TaskInitControllers. Services come from the container.
void RegisterKernelTaskComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
