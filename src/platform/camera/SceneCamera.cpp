#include "platform/camera/SceneCamera.h"

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace platform {

float SceneCamera::aspect() const {
    if (const auto* engine = GetEngine()) {
        const auto& screen = engine->screen();
        if (screen.height > 0) return static_cast<float>(screen.width) / static_cast<float>(screen.height);
    }
    return camera.aspect();
}

Ref<SceneCamera> SceneCamera::Main(const World& world) {
    for (const auto& object : world.FindGameObjectsWithTag(kMainCameraTag)) {
        const auto target = object.Get();
        if (!target) continue;
        const auto found = target->GetComponent<SceneCamera>();
        if (found && found->enabled()) return found;
    }
    return {};
}

}  // namespace platform
