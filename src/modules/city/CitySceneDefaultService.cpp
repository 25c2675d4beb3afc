/*
 * Loads and unloads a scene by starting the engine's background operation and checking it at the
 * poll interval until it is done. loadedScene_ holds the name of the scene in place, and
 * isUnloading_ is true while an unload is being polled; LoadScene reads both to decide whether it
 * must wait or unload first.
 */
#include "modules/city/CitySceneDefaultService.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace modules::city {

CitySceneDefaultService::CitySceneDefaultService(platform::SceneManager& scenes,
                                                 std::shared_ptr<platform::TaskRunner> tasks,
                                                 int pollMilliseconds)
    : scenes_(scenes), tasks_(std::move(tasks)), pollMilliseconds_(pollMilliseconds) {}

platform::Task<> CitySceneDefaultService::LoadScene(const std::string& sceneName) {
    if (!tasks_) return platform::FailedTask("CitySceneDefaultService has no task runner");
    return tasks_->Run(
        [self = shared_from_this(), sceneName](platform::TaskOperation<void>&) -> platform::Routine {
            const auto wait = platform::Delay(self->pollMilliseconds_);
            while (self->isUnloading_) co_await wait;
            if (self->loadedScene_ != SCENE_NOT_LOADED) {
                // With scene A in place, a load of B first runs the unload of A, and B is not
                // started if that task fails.
                const auto unload = self->UnloadScene();
                co_await unload;
                unload->ThrowIfFailed();
            }
            const auto operation = self->scenes_.LoadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
            while (!operation->isDone()) co_await wait;
            if (operation->failed())
                throw std::runtime_error("the scene " + sceneName + " could not be loaded");
            // Recorded only after success, so UnloadScene never tries to remove a scene that
            // failed to load.
            self->loadedScene_ = sceneName;
        });
}

platform::Task<> CitySceneDefaultService::UnloadScene() {
    // With nothing loaded there is no work, so this succeeds even without a task runner.
    if (loadedScene_ == SCENE_NOT_LOADED) return platform::CompletedTask();
    if (!tasks_) return platform::FailedTask("CitySceneDefaultService has no task runner");
    return tasks_->Run([self = shared_from_this()](platform::TaskOperation<void>&) -> platform::Routine {
        self->isUnloading_ = true;
        platform::Log::Info("SCENE NAME - " + self->loadedScene_);
        const auto operation = self->scenes_.UnloadSceneAsync(
            self->loadedScene_, platform::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
        const auto wait = platform::Delay(self->pollMilliseconds_);
        while (!operation->isDone()) co_await wait;
        // There is no co_await between this line and the next, so a load resumed later on the same
        // thread sees both changes together.
        self->isUnloading_ = false;
        self->loadedScene_ = SCENE_NOT_LOADED;
    });
}

}  // namespace modules::city
