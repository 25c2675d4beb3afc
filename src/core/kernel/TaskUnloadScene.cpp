#include "core/kernel/TaskUnloadScene.h"

#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void TaskUnloadScene::DoStart() {
    auto* engine = GetEngine();
    // The engine unloads at once, so the unload is done when the call returns.
    if (engine && engine->scenes().IsSceneLoaded(sceneName) && engine->scenes().UnloadScene(sceneName) &&
        !IsDestroyed()) {
        (void)StartRoutine(CleanUpMemory());
    }
    Complete();
}

platform::Routine TaskUnloadScene::CleanUpMemory() {
    co_await platform::WaitForEndOfFrame{};
    if (auto* engine = GetEngine()) {
        engine->scenes().CollectGarbage();
        engine->scenes().ReleaseUnusedAssets();
    }
}

}  // namespace core::kernel
