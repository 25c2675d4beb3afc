#include "core/kernel/TaskUnloadScene.h"

#include "platform/di/DiContainer.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void TaskUnloadScene::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    scenes_.Inject(container);
}

void TaskUnloadScene::DoStart() {
    auto* scenes = scenes_.Get(*this);
    // The engine unloads at once, so the unload is done when the call returns.
    if (scenes && scenes->IsSceneLoaded(sceneName) && scenes->UnloadScene(sceneName) && !IsDestroyed()) {
        (void)StartRoutine(CleanUpMemory());
    }
    Complete();
}

platform::Routine TaskUnloadScene::CleanUpMemory() {
    co_await platform::WaitForEndOfFrame{};
    if (auto* scenes = scenes_.Get(*this)) {
        scenes->CollectGarbage();
        scenes->ReleaseUnusedAssets();
    }
}

}  // namespace core::kernel
