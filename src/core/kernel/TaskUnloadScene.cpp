#include "core/kernel/TaskUnloadScene.h"

#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void TaskUnloadScene::DoStart() {
    auto* scenes = GetWorld() ? GetWorld()->scenes() : nullptr;
    // The engine unloads at once, so the unload is done when the call returns.
    if (scenes && scenes->IsSceneLoaded(sceneName) && scenes->UnloadScene(sceneName) && !IsDestroyed()) {
        (void)StartRoutine(CleanUpMemory());
    }
    Complete();
}

platform::Routine TaskUnloadScene::CleanUpMemory() {
    co_await platform::WaitForEndOfFrame{};
    if (auto* scenes = GetWorld() ? GetWorld()->scenes() : nullptr) {
        scenes->CollectGarbage();
        scenes->ReleaseUnusedAssets();
    }
}

}  // namespace core::kernel
