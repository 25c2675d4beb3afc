/*
 * Connects scene data to the kernel's components by registering type names and, where a type has
 * fields to read, a function that fills the component from its JSON. These functions share small
 * lookups for one reference, a list of references and a settings asset, which treat an absent
 * field and a null one alike. Task kinds run ConfigureTask first for the shared fields and then
 * read their own.
 */
#include "core/kernel/KernelComponents.h"

#include <string>

#include "core/kernel/DIKernelInstaller.h"
#include "core/kernel/DIProjectContextInstaller.h"
#include "core/kernel/DITaskManagerInstaller.h"
#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelHack.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/KernelTaskComponents.h"
#include "core/kernel/RestartManager.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SettingsAsset.h"
#include "core/kernel/SettingsJson.h"
#include "core/kernel/Task.h"
#include "core/kernel/TaskCacheable.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/kernel/TaskSetSceneContext.h"
#include "core/kernel/TaskWait.h"
#include "core/messaging/DIMessageBusInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {
namespace {

using Json = nlohmann::ordered_json;

// Returns null for a key that is missing or holds JSON null, so callers need a single test. The
// pointer goes into the given JSON and is valid only as long as that lives.
const Json* Field(const Json& fields, const char* key) {
    const auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

// The list keeps the length and order of the JSON array: of three entries with the second
// unresolved, slots 0 and 2 are filled and slot 1 is empty, so users of the list must test each
// slot. An absent field gives an empty list without a log line.
template <class T>
std::vector<platform::Ref<T>> ResolveList(const Json& fields, const char* key,
                                          const platform::ReferenceResolver& resolver,
                                          const std::string& owner) {
    std::vector<platform::Ref<T>> list;
    const Json* entries = Field(fields, key);
    if (!entries) return list;
    if (!entries->is_array()) {
        platform::Log::Error("#Scene# " + owner + ": \"" + key + "\" is not an array of references");
        return list;
    }
    // An unresolved entry stays as an empty slot, as the scene authored it.
    for (const auto& entry : *entries) list.emplace_back(resolver.Resolve<T>(entry));
    return list;
}

// An absent field gives an empty reference, so a caller that assigns the result also clears what
// the component held.
template <class T>
platform::Ref<T> ResolveOne(const Json& fields, const char* key,
                            const platform::ReferenceResolver& resolver) {
    const Json* reference = Field(fields, key);
    return reference ? platform::Ref<T>(resolver.Resolve<T>(*reference)) : platform::Ref<T>();
}

template <class T>
std::shared_ptr<T> SettingsField(const Json& fields, const char* key, const std::string& owner) {
    const Json* field = Field(fields, key);
    return field ? LoadSettingsAsset<T>(*field, owner) : nullptr;
}

void ConfigureTaskManager(TaskManager& manager, const Json& fields,
                          const platform::ReferenceResolver& resolver) {
    // The container is assigned only when its field is present, while the task list below is
    // replaced in either case.
    if (const Json* container = Field(fields, "taskContainer"))
        manager.taskContainer = resolver.ResolveObject(*container);
    manager.tasks = ResolveList<Task>(fields, "tasks", resolver, "TaskManager " + manager.name());
}

void ConfigureSceneController(SceneController& controller, const Json& fields,
                              const platform::ReferenceResolver& resolver) {
    controller.enterTasks = ResolveOne<TaskManager>(fields, "enterTasks", resolver);
    controller.exitTasks = ResolveOne<TaskManager>(fields, "exitTasks", resolver);
}

void ConfigureKernel(Kernel& kernel, const Json& fields, const platform::ReferenceResolver& resolver) {
    kernel.tasks = ResolveOne<TaskManager>(fields, "tasks", resolver);
    // Assigned only when an asset was loaded, so settings the kernel already has are not
    // overwritten with null; Kernel::Inject fills an empty pointer from the container.
    if (auto settings = SettingsField<KernelSettings>(fields, "settings", "Kernel"))
        kernel.settings = settings;
}

void ConfigureKernelInstaller(DIKernelInstaller& installer, const Json& fields,
                              const platform::ReferenceResolver& resolver) {
    installer.settings = SettingsField<KernelSettings>(fields, "settings", "DIKernelInstaller");
    installer.gameSettings = SettingsField<GameSettings>(fields, "gameSettings", "DIKernelInstaller");
    installer.kernel = ResolveOne<Kernel>(fields, "kernel", resolver);
    // The field holds a plain Component, but this reference is resolved as RestartManager. The
    // notification one is resolved as Component, so this code needs no knowledge of its concrete
    // type.
    installer.restartManager = ResolveOne<RestartManager>(fields, "restartManager", resolver);
    installer.notificationApi = ResolveOne<platform::Component>(fields, "notificationApi", resolver);
}

void ConfigureSceneContextTask(TaskSetSceneContext& task, const Json& fields,
                               const platform::ReferenceResolver& resolver) {
    ConfigureTask(task, fields, resolver);
    std::string sceneName;
    ReadSetting(fields, "TaskSetSceneContext", "sceneContext", sceneName);
    // Without a name the task keeps its sceneContext as it stands.
    if (sceneName.empty()) return;
    // The named scene must already be loaded; otherwise the task's own scene is used when it runs.
    if (const auto* engine = task.GetEngine()) task.sceneContext = engine->scenes().GetSceneByName(sceneName);
}

}  // namespace

void ConfigureTask(Task& task, const Json& fields, const platform::ReferenceResolver& resolver) {
    const std::string owner = "Task " + task.name();
    task.dependencies = ResolveList<Task>(fields, "dependencies", resolver, owner);
    ReadSetting(fields, owner, "dontRunAgain", task.dontRunAgain);
    ReadSetting(fields, owner, "isBoot", task.isBoot);
    // The limit sits behind an accessor pair, so it is read into a local that starts at the
    // current value; an absent field then writes the same value back.
    float maxProgress = task.MaxProgress();
    ReadSetting(fields, owner, "_valueMaxProgress", maxProgress);
    task.SetMaxProgress(maxProgress);
    ReadSetting(fields, owner, "Depth", task.Depth);
    if (const Json* position = Field(fields, "NodePosition")) {
        // The order matters: array and size are checked before indexing, and both elements before
        // get<float>, which throws on a string. [3, 4.5] is taken, while [3] or [3, "a"] is logged
        // and the old position stays.
        if (position->is_array() && position->size() == 2 && (*position)[0].is_number() &&
            (*position)[1].is_number()) {
            task.NodePosition = platform::Vector2{(*position)[0].get<float>(), (*position)[1].get<float>()};
        } else {
            platform::Log::Error("#Scene# " + owner + ": \"NodePosition\" is not [x, y]");
        }
    }
}

// The strings are the names that scene data uses and are not derived from the C++ types: renaming
// a class leaves scenes valid, changing a string here does not.
void RegisterKernelComponents(platform::ComponentRegistry& registry) {
    registry.Register<Task>("Task", ConfigureTask);
    registry.Register<TaskCacheable>("TaskCacheable", [](TaskCacheable& task, const Json& fields,
                                                         const platform::ReferenceResolver& resolver) {
        ConfigureTask(task, fields, resolver);
        ReadSetting(fields, "TaskCacheable " + task.name(), "alreadyCompleted", task.alreadyCompleted);
    });
    registry.Register<TaskSetSceneContext>("TaskSetSceneContext", ConfigureSceneContextTask);
    registry.Register<TaskWait>(
        "TaskWait", [](TaskWait& task, const Json& fields, const platform::ReferenceResolver& resolver) {
            ConfigureTask(task, fields, resolver);
            ReadSetting(fields, "TaskWait " + task.name(), "secondsToWait", task.secondsToWait);
        });
    registry.Register<TaskManager>("TaskManager", ConfigureTaskManager);
    registry.Register<SceneController>("SceneController", ConfigureSceneController);
    registry.Register<Kernel>("Kernel", ConfigureKernel);
    registry.Register<KernelHack>(
        "KernelHack", [](KernelHack& hack, const Json& fields, const platform::ReferenceResolver&) {
            hack.settings = SettingsField<KernelSettings>(fields, "settings", "KernelHack");
        });
    registry.Register<DIKernelInstaller>("DIKernelInstaller", ConfigureKernelInstaller);
    // Registered without a configure function, so no scene field sets its mainProjectContext;
    // while that is empty, the installer binds the topmost container.
    registry.Register<DIProjectContextInstaller>("DIProjectContextInstaller");
    registry.Register<DITaskManagerInstaller>(
        "DITaskManagerInstaller",
        [](DITaskManagerInstaller& installer, const Json& fields, const platform::ReferenceResolver&) {
            installer.settings =
                SettingsField<TaskManagerSettings>(fields, "settings", "DITaskManagerInstaller");
        });
    registry.Register<messaging::DIMessageBusInstaller>("DIMessageBusInstaller");
    // Adds the restart manager and further task kinds, whose registration in turn uses
    // ConfigureTask from here.
    RegisterKernelTaskComponents(registry);
}

}  // namespace core::kernel
