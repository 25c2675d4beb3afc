/*
 * Boots the application and then swaps its main scene on request. Initialize looks up the current
 * entry and starts a routine that waits for the boot tasks before entering that scene. Later
 * requests pass the checks in EnterScene and become a second routine, MainChange, which leaves the
 * old scene, loads the new one and enters it. Two shared flags mark how far a change has come: the
 * lock covers the part up to the end of the load, changingMainScene the whole of it.
 */
#include "core/kernel/Kernel.h"

#include "core/kernel/ILoadingScreen.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SceneLoad.h"
#include "core/kernel/SceneModel.h"
#include "core/kernel/TaskManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {

void Kernel::Inject(platform::DiContainer& container) {
    if (!settings) settings = container.TryResolve<KernelSettings>();
    application_.Inject(container);
    scenes_.Inject(container);
}

void Kernel::Initialize() {
    const auto* world = GetWorld();
    auto* application = application_.Get(*this);
    if (!world || !application) {
        platform::Log::Error("#Kernel# The kernel is not on a live object; it cannot start");
        return;
    }
    application->SetTargetFrameRate(FRAME_RATE);
    // Default settings list no scenes, so with them the lookup below finds nothing, yet the boot
    // tasks still run.
    if (!settings) settings = std::make_shared<KernelSettings>();
    const auto& active = world->activeScene();
    currentScene = settings->GetSceneByName(active ? active->name() : std::string());
    if (!currentScene) {
        platform::Log::Warning("The initial scene isn't defined in KernelSettings. Add it to fix the error.");
    }
    StartTasks();
}

void Kernel::StartTasks() {
    platform::Log::Info("#Kernel# Kernel initialized. Start tasks can now be started.");
    startupRoutine_ = StartRoutine(StartupRoutine());
}

platform::Routine Kernel::StartupRoutine() {
    platform::Log::Info("#Kernel# Starting kernel initial tasks.");
    const auto manager = tasks.Get();
    if (manager) {
        // Polled once a frame: the routine stays here until the manager reports completion, and
        // the current scene is not entered before that.
        manager->StartTasks();
        while (!manager->bootCompleted()) co_await platform::NextFrame{};
    } else {
        platform::Log::Error("#Kernel# The kernel has no task manager; no boot tasks run");
    }
    EnterCurrentScene();
}

void Kernel::EnterCurrentScene() {
    if (!currentScene) {
        platform::Log::Warning("Unable to enter current scene from kernel: there is no current scene");
        return;
    }
    const auto* world = GetWorld();
    const auto controller = world ? currentScene->sceneController(*world) : nullptr;
    if (!controller) {
        platform::Log::Warning("Unable to enter current scene from kernel: the scene " +
                               currentScene->sceneName + " has no active SceneController object named \"" +
                               currentScene->sceneControllerName + "\"");
        return;
    }
    controller->Enter();
}

void Kernel::StopTasks() {
    // Left running, the start-up routine would keep polling the boot manager and could still enter
    // the scene later.
    StopRoutine(startupRoutine_);
    startupRoutine_ = {};
    if (const auto manager = tasks.Get()) manager->StopTasks();
    const auto* world = GetWorld();
    if (currentScene && world) {
        if (const auto controller = currentScene->sceneController(*world)) controller->StopTasks();
    }
}

void Kernel::EnterScene(int sceneId, std::shared_ptr<ILoadingScreen> loadingScreen) {
    const auto entry = settings ? settings->GetSceneById(sceneId) : nullptr;
    if (!entry) {
        platform::Log::Error("The scene doesn't exist, id: " + platform::ToText(sceneId));
        return;
    }
    EnterScene(entry, std::move(loadingScreen));
}

void Kernel::EnterScene(const std::shared_ptr<SceneModel>& newScene,
                        std::shared_ptr<ILoadingScreen> loadingScreen) {
    auto* scenes = scenes_.Get(*this);
    if (!newScene) {
        platform::Log::Error("#Kernel# EnterScene ignored, no scene entry given");
        return;
    }
    if (!scenes) {
        platform::Log::Error("#Kernel# EnterScene ignored, the kernel is not on a live object");
        return;
    }
    // An additive scene without a controller loads beside the current one and never takes the change lock.
    const bool additiveOnly = newScene->sceneControllerName.empty() && newScene->isAdditive();
    // Between the end of loading and the end of the enter tasks the lock is already open while
    // changingMainScene is still true, so a new request is accepted there.
    if (!additiveOnly && enterMainSceneLocked) {
        platform::Log::Error("EnterScene ignored, already changing scene");
        return;
    }
    // Checked before any state changes, so a refused scene leaves the current and previous entries
    // untouched.
    if (!SceneLoad::CanLoad(*newScene, *scenes)) {
        platform::Log::Error("#Kernel# EnterScene ignored, the scene can't be loaded: " +
                             newScene->sceneName);
        return;
    }
    if (additiveOnly) {
        (void)StartRoutine(SceneLoad::LoadScene(newScene, *scenes));
        return;
    }
    // Only a change in its enter phase can still be running here; the new change replaces it.
    StopRoutine(changeRoutine_);
    changeRoutine_ = StartRoutine(MainChange(newScene, std::move(loadingScreen)));
}

platform::Routine Kernel::MainChange(std::shared_ptr<SceneModel> newScene,
                                     std::shared_ptr<ILoadingScreen> loadingScreen) {
    // Started only on a live kernel, whose world and scenes outlive it.
    auto& world = *GetWorld();
    auto& scenes = *scenes_.Get(*this);
    changingMainScene = true;
    enterMainSceneLocked = true;
    previousScene = currentScene;
    if (previousScene) previousScene->loadProgress = 0.0f;
    currentScene = newScene;

    if (loadingScreen && !loadingScreen->IsVisible()) {
        loadingScreen->Show();
        while (!hasLoadingScreenFinishedShowing_) co_await platform::NextFrame{};
    }

    // With no scene before (the start scene was not listed) there is nothing to leave.
    if (previousScene) {
        if (const auto controller = previousScene->sceneController(world)) co_await controller->ExitAndWait();
    }

    // Runs after the exit tasks and before the load, so that what the old scene let go of can be
    // freed before the new one needs memory.
    scenes.ReleaseUnusedAssets();
    scenes.CollectGarbage();

    // A scene that is already loaded goes straight on to its enter phase.
    if (!scenes.IsSceneLoaded(newScene->sceneName)) {
        if (!loadingScreen) {
            co_await SceneLoad::LoadScene(newScene, scenes);
        } else {
            (void)StartRoutine(SceneLoad::LoadScene(newScene, scenes));
            // The load runs as its own routine here so that this one can copy its progress to the
            // screen each frame; the loop ends only when loadProgress reaches 1.
            while (newScene->loadProgress < 1.0f) {
                loadingScreen->SetProgress(newScene->loadProgress);
                co_await platform::NextFrame{};
            }
            loadingScreen->SetProgress(1.0f);
        }
        if (!scenes.IsSceneLoaded(newScene->sceneName)) {
            // The engine refused the scene after all: stay on the previous entry and release the lock.
            platform::Log::Error("#Kernel# Scene " + newScene->sceneName + " could not be loaded");
            currentScene = previousScene;
        }
    }

    // Opened before the enter tasks, which lets one of them request another scene without being
    // refused.
    enterMainSceneLocked = false;

    // Entered here only when the load succeeded and the scene is not the initial one: with
    // initialSceneId 0, scene 3 gets its enter tasks from this routine and scene 0 does not.
    if (currentScene == newScene && settings && newScene->id != settings->initialSceneId) {
        if (const auto controller = newScene->sceneController(world)) co_await controller->EnterAndWait();
    }

    if (loadingScreen) loadingScreen->Hide();
    hasLoadingScreenFinishedShowing_ = false;
    // Entries are shared and used again, so a later load must not find a stale 1.0, on which the
    // progress loop above would end at once.
    newScene->loadProgress = 0.0f;
    changingMainScene = false;
}

// While a change runs, previousScene is the scene being left, so this goes back to it; with no
// change under way it is the scene before the current one. When there is none, EnterScene refuses
// the empty entry with an error line.
void Kernel::RestartScene() {
    if (changingMainScene) {
        StopRoutine(changeRoutine_);
        changeRoutine_ = {};
        changingMainScene = false;
        // The stopped change can no longer release its lock; holding it would refuse every later change.
        enterMainSceneLocked = false;
    }
    EnterScene(previousScene, nullptr);
}

}  // namespace core::kernel
