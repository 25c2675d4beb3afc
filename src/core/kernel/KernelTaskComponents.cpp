/*
 * Registers the restart manager and the kernel's own task kinds with the component registry. Each
 * task kind gets its shared fields from ConfigureTask; those with fields of their own read them
 * afterwards, and the rest go through one template. RegisterKernelComponents calls this at its
 * end, so its callers need no separate call.
 */
#include "core/kernel/KernelTaskComponents.h"

#include <string>

#include "core/kernel/KernelComponents.h"
#include "core/kernel/RestartManager.h"
#include "core/kernel/SettingsJson.h"
#include "core/kernel/TaskEnableInactivityCheck.h"
#include "core/kernel/TaskEnterInitialScene.h"
#include "core/kernel/TaskEnterScene.h"
#include "core/kernel/TaskInitLocale.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskRestart.h"
#include "core/kernel/TaskStartKernel.h"
#include "core/kernel/TaskStopKernel.h"
#include "core/kernel/TaskUnloadScene.h"
#include "core/kernel/rules/TaskInitControllers.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"

namespace core::kernel {
namespace {

using Json = nlohmann::ordered_json;

// A missing key and a JSON null both give an empty reference without asking the resolver, so a
// scene may leave out either task manager of the restart manager.
platform::Ref<TaskManager> ResolveManager(const Json& fields, const char* key,
                                          const platform::ReferenceResolver& resolver) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return {};
    return resolver.Resolve<TaskManager>(*it);
}

// For task kinds with no scene fields beyond the shared ones. T must derive from Task, since
// ConfigureTask takes a Task reference. A field added to such a kind is not read from the scene
// until the kind gets a registration function of its own, as TaskEnterScene has.
template <class T>
void RegisterPlainTask(platform::ComponentRegistry& registry, const char* typeName) {
    registry.Register<T>(typeName,
                         [](T& task, const Json& fields, const platform::ReferenceResolver& resolver) {
                             ConfigureTask(task, fields, resolver);
                         });
}

}  // namespace

void RegisterKernelTaskComponents(platform::ComponentRegistry& registry) {
    registry.Register<RestartManager>("RestartManager", [](RestartManager& manager, const Json& fields,
                                                           const platform::ReferenceResolver& resolver) {
        manager.restartTasks = ResolveManager(fields, "restartTasks", resolver);
        manager.inactivityTasks = ResolveManager(fields, "inactivityTasks", resolver);
    });
    RegisterPlainTask<TaskEnableInactivityCheck>(registry, "TaskEnableInactivityCheck");
    RegisterPlainTask<TaskEnterInitialScene>(registry, "TaskEnterInitialScene");
    registry.Register<TaskEnterScene>("TaskEnterScene", [](TaskEnterScene& task, const Json& fields,
                                                           const platform::ReferenceResolver& resolver) {
        ConfigureTask(task, fields, resolver);
        // The id and the name are both read and kept side by side; no choice between them is made
        // at this point.
        const std::string owner = "TaskEnterScene " + task.name();
        ReadSetting(fields, owner, "sceneId", task.sceneId);
        ReadSetting(fields, owner, "sceneName", task.sceneName);
    });
    RegisterPlainTask<TaskInitLocale>(registry, "TaskInitLocale");
    RegisterPlainTask<TaskRestart>(registry, "TaskRestart");
    RegisterPlainTask<TaskStartKernel>(registry, "TaskStartKernel");
    RegisterPlainTask<TaskStopKernel>(registry, "TaskStopKernel");
    registry.Register<TaskUnloadScene>("TaskUnloadScene", [](TaskUnloadScene& task, const Json& fields,
                                                             const platform::ReferenceResolver& resolver) {
        ConfigureTask(task, fields, resolver);
        ReadSetting(fields, "TaskUnloadScene " + task.name(), "sceneName", task.sceneName);
    });
    // This name carries a "kernel." prefix, unlike the others registered here, so scene data must
    // spell it in full.
    RegisterPlainTask<rules::TaskInitControllers>(registry, "kernel.TaskInitControllers");
}

}  // namespace core::kernel
