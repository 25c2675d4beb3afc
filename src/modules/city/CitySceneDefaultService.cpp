#include "modules/city/CitySceneDefaultService.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace modules::city {

CitySceneDefaultService::CitySceneDefaultService(platform::SceneManager& scenes,
                                                 std::shared_ptr<platform::TaskRunner> tasks,
                                                 int pollMilliseconds)
    : _scenes(scenes), _tasks(std::move(tasks)), _pollMilliseconds(pollMilliseconds) {}

platform::Task<> CitySceneDefaultService::LoadScene(const std::string& sceneName) {
    if (!_tasks) return platform::FailedTask("CitySceneDefaultService has no task runner");
    return _tasks->Run(
        [self = shared_from_this(), sceneName](platform::TaskOperation<void>&) -> platform::Routine {
            const auto wait = platform::Delay(self->_pollMilliseconds);
            while (self->_isUnloading) co_await wait;
            if (self->_loadedScene != SCENE_NOT_LOADED) {
                const auto unload = self->UnloadScene();
                co_await unload;
                unload->ThrowIfFailed();
            }
            const auto operation = self->_scenes.LoadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
            while (!operation->isDone()) co_await wait;
            if (operation->failed())
                throw std::runtime_error("the scene " + sceneName + " could not be loaded");
            self->_loadedScene = sceneName;
        });
}

platform::Task<> CitySceneDefaultService::UnloadScene() {
    if (_loadedScene == SCENE_NOT_LOADED) return platform::CompletedTask();
    if (!_tasks) return platform::FailedTask("CitySceneDefaultService has no task runner");
    return _tasks->Run([self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
        self->_isUnloading = true;
        platform::Log::Info("SCENE NAME - " + self->_loadedScene);
        const auto operation = self->_scenes.UnloadSceneAsync(
            self->_loadedScene, platform::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
        const auto wait = platform::Delay(self->_pollMilliseconds);
        while (!operation->isDone()) co_await wait;
        self->_isUnloading = false;
        self->_loadedScene = SCENE_NOT_LOADED;
    });
}

}  // namespace modules::city
