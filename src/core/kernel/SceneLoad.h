#pragma once

#include <memory>

#include "platform/routines/Routine.h"
#include "platform/scenes/LoadSceneMode.h"

namespace platform {
class Engine;
}

namespace core::kernel {

struct SceneModel;

// Loads kernel scene entries through the engine, keeping the entry's loadProgress up to date.
class SceneLoad {
  public:
    SceneLoad() = delete;

    // By the entry's load type: at once (replacing or adding) or in the background; loadProgress is 0
    // at the start and 1 at the end.
    [[nodiscard]] static platform::Routine LoadScene(std::shared_ptr<SceneModel> scene,
                                                     platform::Engine& engine);
    // At once by name.
    static void LoadScene(const SceneModel& scene, platform::LoadSceneMode mode, platform::Engine& engine);
    // In the background; copies the engine's progress into loadProgress each frame until done.
    [[nodiscard]] static platform::Routine LoadSceneAsync(std::shared_ptr<SceneModel> scene,
                                                          platform::LoadSceneMode mode,
                                                          platform::Engine& engine);

    // Whether the engine can load (or already has) the entry's scene.
    [[nodiscard]] static bool CanLoad(const SceneModel& scene, const platform::Engine& engine);
};

}  // namespace core::kernel
