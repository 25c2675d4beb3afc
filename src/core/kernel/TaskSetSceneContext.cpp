#include "core/kernel/TaskSetSceneContext.h"

#include "core/kernel/InjectionSystem.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void TaskSetSceneContext::DoStart() {
    auto scene = sceneContext.lock();
    if (!scene) {
        if (const auto owner = gameObject()) scene = owner->scene();
    }
    InjectionSystem::UpdateContext(scene);
    Complete();
}

void TaskSetSceneContext::UseScene(const std::string& sceneName) {
    if (sceneName.empty()) return;
    if (const auto* engine = GetEngine()) sceneContext = engine->scenes().GetSceneByName(sceneName);
}

}  // namespace core::kernel
