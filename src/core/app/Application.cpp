/*
 * Runs the game from boot to quit. Run attaches the front end, calls Boot and then repeats Frame
 * until the stop flag or the time limit ends the loop. Boot prepares the data folder, preferences,
 * bindings and scene names, loads the boot scene and keeps the kernel found in the application
 * container. Frame presses the enter button through simulated input when asked to, steps the
 * engine, then compares the kernel's current scene with its flags to notice the game being
 * requested, entered and left.
 */
#include "core/app/Application.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/kernel/Kernel.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SceneModel.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/IMessageBus.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/LoadingScreen.h"
#include "core/wiring/DITaskManagerInstaller.h"
#include "core/wiring/KernelComponents.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/frontend/HeadlessFrontEnd.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace core::app {

// The loading-end handler is only stored here; it hears nothing until Boot subscribes it. The
// machine library is created this early because Boot hands the same instance to the container and
// to the registration callback.
Application::Application(AppOptions options, ComponentRegistration registerComponents)
    : options_(std::move(options)),
      registerComponents_(std::move(registerComponents)),
      machines_(std::make_shared<platform::fsm::MachineLibrary>()),
      onLoadingEnd_([](const kernel::LoadingEndEvent& e) {
          platform::Log::Info("#Salon# Task graph completed in " + platform::ToText(e.delta) + " s (scene " +
                              e.scene + ")");
      }) {}

Application::~Application() = default;

// booted_ is set only at the very end, so a repeated call after success returns at once, while one
// after a failure runs the steps again.
bool Application::Boot() {
    if (booted_) return true;
    std::error_code dirError;
    // The error_code form reports a failure without throwing; a folder that already exists is no
    // error.
    std::filesystem::create_directories(options_.dataDir, dirError);
    if (dirError) {
        platform::Log::Error("#Salon# Cannot create the data folder " + options_.dataDir.string() + ": " +
                             dirError.message());
        return false;
    }
    platform::Log::Info("#Salon# Data folder: " + options_.dataDir.string());

    auto& application = engine_.application();
    application.SetPersistentDataPath(options_.dataDir);
    // Before the boot scene: the application container binds the store when it is built.
    application.SetPreferences(std::make_shared<platform::SqlitePreferences>(
        options_.dataDir / platform::SqlitePreferences::kDefaultFileName));
    auto& scenes = engine_.scenes();
    // Wraps the setup already installed; replacing it without calling it would lose the engine's
    // own bindings. The lambda holds its own share of the library.
    scenes.SetApplicationContainerSetup(
        [engineSetup = scenes.applicationContainerSetup(), machines = machines_](platform::DiContainer& c) {
            // Calling an empty std::function would throw.
            if (engineSetup) engineSetup(c);
            c.Bind<platform::fsm::MachineLibrary>().FromInstance(machines);
        });
    // Components, scene names and the task-log hook are all registered before LoadScene. The
    // caller's registration follows the kernel's on the same registry.
    wiring::RegisterKernelComponents(scenes.componentRegistry());
    if (registerComponents_) registerComponents_(scenes.componentRegistry(), machines_);
    RegisterScenes();
    if (options_.taskLogs) EnableTaskLogs();

    if (!engine_.scenes().LoadScene(kBootScene)) {
        platform::Log::Error("#Salon# The boot scene could not be loaded");
        return false;
    }
    const auto& container = engine_.scenes().applicationContainer();
    const auto kernel = container ? container->TryResolve<kernel::Kernel>() : nullptr;
    if (!kernel) {
        platform::Log::Error("#Salon# The boot scene built no kernel");
        return false;
    }
    kernel_ = kernel;
    bus_ = container->TryResolve<messaging::IMessageBus>();
    // The bus is optional: without one the boot still succeeds, and only the line about the
    // completed task graph is missing.
    if (bus_) loadingEndSubscription_ = bus_->Subscribe<kernel::LoadingEndEvent>(onLoadingEnd_);
    booted_ = true;
    return true;
}

// Registers the boot scene, then each .json file directly in the scenes folder under its name
// without the extension: "Hall.json" becomes "Hall".
void Application::RegisterScenes() {
    auto& scenes = engine_.scenes();
    scenes.RegisterScene(kBootScene);
    std::vector<std::string> names;
    // With this argument an unreadable or absent folder gives an empty iteration and no exception,
    // leaving just the boot scene registered.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::Resources::Root() / "scenes", error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the registration order repeatable.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) scenes.RegisterScene(name);
}

void Application::EnableTaskLogs() {
    engine_.scenes().componentRegistry().AfterConfigure<wiring::DITaskManagerInstaller>(
        "DITaskManagerInstaller", [](wiring::DITaskManagerInstaller& installer) {
            // An installer without settings gets new ones; existing settings keep their other
            // values.
            if (!installer.settings) installer.settings = std::make_shared<kernel::TaskManagerSettings>();
            installer.settings->SetEnableTaskLogs(true);
        });
}

// Finds the first enter button that can be pressed now: its screen is visible and not in
// transition, and the button is interactable and active. Answers an empty reference when there is
// none.
platform::Ref<ui::ButtonBase> Application::OfferedEnterButton() const {
    for (const auto& root : engine_.world().AllRootObjects()) {
        const auto object = root.Get();
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& screen : object->GetComponentsInChildren<ui::LoadingScreen>(false)) {
            if (!screen || !screen->IsVisible || screen->IsTransitioning) continue;
            const auto button = screen->EnterButton().Get();
            if (!button || !button->Interactable()) continue;
            // The button comes from EnterButton and not from the search above, so its own object
            // is checked separately.
            const auto owner = button->gameObject();
            if (owner && owner->activeInHierarchy()) return platform::Ref<ui::ButtonBase>(button);
        }
    }
    return {};
}

// Spreads a click over two frames: one call presses, the next releases and returns, so an engine
// step runs with the button down.
void Application::PressEnterWhenOffered() {
    auto& input = engine_.input();
    if (enterPressHeld_) {
        input.ReleaseMouseButton(0);
        enterPressHeld_ = false;
        return;
    }
    // Tested after the release, so a held button is let go even if the game was requested in
    // between.
    if (gameRequested_) return;
    const auto button = OfferedEnterButton().Get();
    const auto rect = button ? button->GetComponent<platform::ui::RectTransform>() : nullptr;
    // Without a place on a canvas there is nothing to aim at; the next frame tries again.
    if (!rect || !rect->IsOnCanvas()) return;
    // Clicks may repeat over many frames, but the line is logged once per visit to the start
    // scene.
    if (!enterPressLogged_) {
        platform::Log::Info("#Salon# Pressing the enter button " + button->name());
        enterPressLogged_ = true;
    }
    // The pointer moves first, so that the press happens over the button.
    input.MoveMouse(rect->worldRect().center());
    input.PressMouseButton(0);
    enterPressHeld_ = true;
}

void Application::Frame(float deltaSeconds) {
    // Comes before the step, so that this step already has the new input.
    if (options_.autoEnter) PressEnterWhenOffered();
    engine_.Step(deltaSeconds);
    const auto kernel = kernel_.Get();
    if (!kernel || !kernel->currentScene) return;
    const bool inGameScene = kernel->currentScene->id == kGameSceneId;
    // The game scene being current while the change still runs means it was requested but not yet
    // entered; setting the flag stops further presses.
    if (!gameRequested_ && inGameScene && kernel->changingMainScene) {
        gameRequested_ = true;
        platform::Log::Info("#Salon# Entering scene " + platform::ToText(kGameSceneId));
    }
    if (!gameEntered_ && inGameScene && !kernel->changingMainScene) {
        // Sets both flags, since a change that starts and ends within one step never shows the
        // state tested above.
        gameRequested_ = gameEntered_ = true;
        platform::Log::Info("#Salon# Scene " + kernel->currentScene->sceneName + " entered");
    }
    // A restart takes the game back to the start scene, whose enter button is pressed again.
    if (gameEntered_ && !inGameScene) {
        // Clearing gameRequested_ is what lets PressEnterWhenOffered act again.
        gameRequested_ = gameEntered_ = enterPressLogged_ = false;
        platform::Log::Info("#Salon# Back in scene " + kernel->currentScene->sceneName);
    }
}

int Application::Run(const std::atomic<bool>& stop) {
    platform::HeadlessFrontEnd headless;
    return Run(stop, headless);
}

int Application::Run(const std::atomic<bool>& stop, platform::IFrontEnd& frontEnd) {
    // Attached before the boot scene loads, so its canvases read the front end's screen from the start.
    frontEnd.Attach(engine_);
    if (!Boot()) return 1;
    using Clock = std::chrono::steady_clock;
    // Taken after Boot, so the time spent loading the boot scene does not count towards the limit.
    const auto started = Clock::now();
    auto& application = engine_.application();
    platform::FrameLoop loop(engine_, frontEnd);
    // The condition ends the run once stop is set or the limit is reached: a limit of 0 ends it at
    // the first check, and no limit leaves only the flag.
    loop.Run(
        [&] {
            return !stop &&
                   !(options_.seconds &&
                     std::chrono::duration<double>(Clock::now() - started).count() >= *options_.seconds);
        },
        [this](float delta) { Frame(delta); });
    application.Quit();
    platform::Log::Info("#Salon# Stopped after " + platform::ToText(engine_.clock().realtimeSinceStartup()) +
                        " s");
    return 0;
}

}  // namespace core::app
