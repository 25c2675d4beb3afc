#pragma once

#include <memory>

#include "platform/routines/Routine.h"
#include "platform/scenes/LoadSceneMode.h"

namespace platform {
class SceneManager;
}

namespace core::kernel {

struct SceneModel;

// Loads kernel scene entries through the scene manager, keeping the entry's loadProgress up to date.
class SceneLoad {
  public:
    SceneLoad() = delete;

    // By the entry's load type: at once (replacing or adding) or in the background; loadProgress is 0
    // at the start and 1 at the end.
    [[nodiscard]] static platform::Routine LoadScene(std::shared_ptr<SceneModel> scene,
                                                     platform::SceneManager& scenes);
    // At once by name.
    static void LoadScene(const SceneModel& scene, platform::LoadSceneMode mode,
                          platform::SceneManager& scenes);
    // In the background; copies the engine's progress into loadProgress each frame until done.
    [[nodiscard]] static platform::Routine LoadSceneAsync(std::shared_ptr<SceneModel> scene,
                                                          platform::LoadSceneMode mode,
                                                          platform::SceneManager& scenes);

    // Whether the engine can load (or already has) the entry's scene.
    [[nodiscard]] static bool CanLoad(const SceneModel& scene, const platform::SceneManager& scenes);
};

}  // namespace core::kernel
