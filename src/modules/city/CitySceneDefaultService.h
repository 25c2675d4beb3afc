#pragma once

#include <memory>
#include <string>

#include "modules/city/Secondary/ICitySceneService.h"
#include "platform/routines/TaskRunner.h"

namespace platform {
class SceneManager;
}

namespace modules::city {

// Loads the city scene additively and unloads it (with the objects embedded in it), polling the engine's
// background operations every MILISECONDS_TO_WAIT (or the interval given). A load waits for a running unload,
// and unloads the scene loaded before. Always held by a std::shared_ptr.
class CitySceneDefaultService : public Secondary::ICitySceneService,
                                public std::enable_shared_from_this<CitySceneDefaultService> {
  public:
    static constexpr const char* SCENE_NOT_LOADED = "";
    static constexpr int MILISECONDS_TO_WAIT = 5;

    CitySceneDefaultService(platform::SceneManager& scenes, std::shared_ptr<platform::TaskRunner> tasks,
                            int pollMilliseconds = MILISECONDS_TO_WAIT);
    virtual ~CitySceneDefaultService() = default;

    platform::Task<> LoadScene(const std::string& sceneName) override;
    platform::Task<> UnloadScene() override;

    [[nodiscard]] const std::string& loadedScene() const { return loadedScene_; }
    [[nodiscard]] bool isUnloading() const { return isUnloading_; }

  private:
    platform::SceneManager& scenes_;
    std::shared_ptr<platform::TaskRunner> tasks_;
    std::string loadedScene_ = SCENE_NOT_LOADED;
    bool isUnloading_ = false;
    int pollMilliseconds_ = MILISECONDS_TO_WAIT;
};

}  // namespace modules::city
