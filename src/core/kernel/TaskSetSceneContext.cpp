#include "core/kernel/TaskSetSceneContext.h"

#include "core/kernel/InjectionSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace core::kernel {

void TaskSetSceneContext::DoStart() {
    auto scene = sceneContext.lock();
    if (!scene) {
        if (const auto owner = gameObject()) scene = owner->scene();
    }
    InjectionSystem::UpdateContext(scene);
    Complete();
}

}  // namespace core::kernel
