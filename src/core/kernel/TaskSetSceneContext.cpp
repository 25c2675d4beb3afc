/*
 * Hands InjectionSystem the scene chosen by UseScene, or the owner object's scene as a fallback.
 */
#include "core/kernel/TaskSetSceneContext.h"

#include "core/kernel/InjectionSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void TaskSetSceneContext::DoStart() {
    // The link is weak, so a scene destroyed since UseScene counts as not set.
    auto scene = sceneContext.lock();
    if (!scene) {
        if (const auto owner = gameObject()) scene = owner->scene();
    }
    InjectionSystem::UpdateContext(scene);
    Complete();
}

void TaskSetSceneContext::UseScene(const std::string& sceneName) {
    // An empty name leaves an earlier choice of scene untouched.
    if (sceneName.empty()) return;
    if (const auto* scenes = GetWorld() ? GetWorld()->scenes() : nullptr)
        sceneContext = scenes->GetSceneByName(sceneName);
}

}  // namespace core::kernel
