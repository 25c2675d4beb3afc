#pragma once

#include <string>

#include "platform/routines/Task.h"

namespace modules::city::Secondary {

// Loads and unloads the one city scene. When LoadScene's task is done the scene is loaded additively and
// its objects can be found; when UnloadScene's is done the city scene is gone. A scene that cannot be
// loaded fails the task.
class ICitySceneService {
  public:
    virtual ~ICitySceneService() = default;
    virtual platform::Task<> LoadScene(const std::string& sceneName) = 0;
    virtual platform::Task<> UnloadScene() = 0;
};

}  // namespace modules::city::Secondary
