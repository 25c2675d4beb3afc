/*
 * Loads a scene entry in the mode its load type asks for and reports progress through the entry
 * itself. The routine LoadScene picks the mode, then either loads at once or awaits
 * LoadSceneAsync.
 */
#include "core/kernel/SceneLoad.h"

#include "core/kernel/SceneModel.h"
#include "platform/assets/Resources.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

platform::Routine SceneLoad::LoadScene(std::shared_ptr<SceneModel> scene, platform::SceneManager& scenes) {
    if (!scene) co_return;
    scene->loadProgress = 0.0f;
    const auto mode =
        scene->isAdditive() ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single;
    if (scene->isAsync()) {
        co_await LoadSceneAsync(scene, mode, scenes);
    } else {
        LoadScene(*scene, mode, scenes);
    }
    scene->loadProgress = 1.0f;
}

void SceneLoad::LoadScene(const SceneModel& scene, platform::LoadSceneMode mode,
                          platform::SceneManager& scenes) {
    (void)scenes.LoadScene(scene.sceneName, mode);
}

// The shared pointer keeps the entry alive between frames; the scene manager is held by reference
// and must outlive the routine.
platform::Routine SceneLoad::LoadSceneAsync(std::shared_ptr<SceneModel> scene, platform::LoadSceneMode mode,
                                            platform::SceneManager& scenes) {
    if (!scene) co_return;
    const auto operation = scenes.LoadSceneAsync(scene->sceneName, mode);
    // An operation already done copies no progress, so LoadScene sets the final 1 itself.
    while (!operation->isDone()) {
        co_await platform::NextFrame{};
        scene->loadProgress = operation->progress();
    }
}

bool SceneLoad::CanLoad(const SceneModel& scene, const platform::SceneManager& scenes) {
    if (scenes.IsSceneLoaded(scene.sceneName)) return true;
    // A scene named "Menu" needs both a build index and the resource "scenes/Menu.json".
    return scenes.GetBuildIndex(scene.sceneName) >= 0 &&
           platform::Resources::Exists("scenes/" + scene.sceneName + ".json");
}

}  // namespace core::kernel
