/*
 * Turns the task's scene name or id into an entry of the kernel settings and hands that entry to
 * the kernel. A missing kernel or an unlisted scene is logged, and the task completes either way.
 */
#include "core/kernel/TaskEnterScene.h"

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace core::kernel {

void TaskEnterScene::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    kernel_ = container.TryResolve<Kernel>();
}

void TaskEnterScene::DoStart() {
    const auto kernel = kernel_.Get();
    if (!kernel) {
        platform::Log::Error("#Tasks# " + ToString() + ": no Kernel is bound; no scene is entered");
    } else {
        // The name wins outright: with a sceneName set and sceneId 3, only the name is looked up,
        // and a failed lookup does not fall back to id 3.
        const bool byName = !sceneName.empty();
        const auto& settings = kernel->settings;
        // Missing settings also give a null entry, so they are reported below as an unlisted
        // scene.
        const auto entry = !settings ? nullptr
                           : byName  ? settings->GetSceneByName(sceneName)
                                     : settings->GetSceneById(sceneId);
        if (entry) {
            kernel->EnterScene(entry, nullptr);
        } else {
            platform::Log::Error("#Tasks# " + ToString() + ": the kernel settings list no scene " +
                                 (byName ? "named " + sceneName : "with id " + platform::ToText(sceneId)));
        }
    }
    Complete();
}

}  // namespace core::kernel
