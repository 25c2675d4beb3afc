#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/TaskManager.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/ApplicationState.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::kernel {

class ILoadingScreen;
class KernelSettings;
struct SceneModel;

// Starts the application and changes its main scene. Lives in the application container, on an object
// that survives scene loads, since every change runs as a routine on it.
//
// The account record and the static game data that the kernel holds for others belong to higher layers;
// those layers resolve them from the container themselves.
class Kernel : public platform::Cloneable<Kernel>, public platform::IInitializable {
  public:
    static constexpr int FRAME_RATE = 60;

    // Scene data: the kernel's boot task manager. The settings come from the container when not set.
    platform::Ref<TaskManager> tasks;
    std::shared_ptr<KernelSettings> settings;

    std::shared_ptr<SceneModel> currentScene;
    std::shared_ptr<SceneModel> previousScene;
    bool changingMainScene = false;
    bool enterMainSceneLocked = false;

    void Inject(platform::DiContainer& container) override;

    // Called once by the container after binding: 60 frames per second, finds the current scene by the
    // active scene's name, starts the boot tasks.
    void Initialize() override;
    // Runs the boot tasks and then starts the current scene's enter tasks (without waiting for them).
    void StartTasks();
    // Stops the start-up routine, the boot tasks and the current scene's enter and exit tasks.
    void StopTasks();

    // Requests a scene. Refused with an error line (nothing changes) for an unknown id, no entry, a scene
    // the engine cannot load, or while a change is before its enter phase.
    void EnterScene(int sceneId, std::shared_ptr<ILoadingScreen> loadingScreen = nullptr);
    void EnterScene(const std::shared_ptr<SceneModel>& newScene,
                    std::shared_ptr<ILoadingScreen> loadingScreen = nullptr);
    // Stops a change under way and enters the previous scene again.
    void RestartScene();
    void MarksLoadingScreenAsShown() { hasLoadingScreenFinishedShowing_ = true; }
    // Whether the loading screen of the change under way has reported the end of its show.
    [[nodiscard]] bool hasLoadingScreenFinishedShowing() const { return hasLoadingScreenFinishedShowing_; }

    [[nodiscard]] bool isStartupRunning() const { return startupRoutine_.IsRunning(); }
    [[nodiscard]] bool isChangeRunning() const { return changeRoutine_.IsRunning(); }

    static constexpr std::string_view kTypeName = "Kernel";
    template <class V>
    void Describe(V& v) {
        v("tasks", tasks);
        v("settings", settings);
    }

  private:
    platform::Routine StartupRoutine();
    platform::Routine MainChange(std::shared_ptr<SceneModel> newScene,
                                 std::shared_ptr<ILoadingScreen> loadingScreen);
    void EnterCurrentScene();

    platform::RoutineHandle changeRoutine_;
    platform::RoutineHandle startupRoutine_;
    bool hasLoadingScreenFinishedShowing_ = false;
    platform::InjectedService<platform::ApplicationState> application_;
    platform::InjectedService<platform::SceneManager> scenes_;
};

}  // namespace core::kernel
