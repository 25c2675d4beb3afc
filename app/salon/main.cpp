// The game: boots from the boot scene, enters the game scene and runs frames in real time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "AppOptions.h"
#include "core/kernel/DITaskManagerInstaller.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelComponents.h"
#include "core/kernel/LoadingEndEvent.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SceneModel.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/IMessageBus.h"
#include "core/ui/UiFrameworkComponents.h"
#include "data/server/ServerComponents.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/UiComponents.h"

namespace {

constexpr const char* kBootScene = "Boot";
constexpr int kGameSceneId = 1;

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) { stopRequested = true; }

// Scenes in build order: the boot scene first, then every other scene file, by name.
void RegisterScenes(platform::SceneManager& scenes) {
    scenes.RegisterScene(kBootScene);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Resources::Root() / "scenes", error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) scenes.RegisterScene(name);
}

// The kernel starts its boot graph while the boot scene loads, so the switch goes into the task settings
// as the boot scene configures their installer.
void EnableTaskLogs(platform::ComponentRegistry& registry) {
    const auto* entry = registry.Find("DITaskManagerInstaller");
    if (!entry) return;
    auto configure = entry->configure;
    registry.Register(
        "DITaskManagerInstaller", entry->create,
        [configure](platform::Component& component, const platform::ComponentRegistry::Json& fields,
                    const platform::ReferenceResolver& resolver) {
            if (configure) configure(component, fields, resolver);
            auto& installer = dynamic_cast<core::kernel::DITaskManagerInstaller&>(component);
            if (!installer.settings) installer.settings = std::make_shared<core::kernel::TaskManagerSettings>();
            installer.settings->SetEnableTaskLogs(true);
        });
}

// Stands in for the splash screen's enter button: once the boot graph and the boot scene's enter tasks
// are done, the game scene is asked for.
bool ReadyForGameScene(const core::kernel::Kernel& kernel, const platform::Engine& engine) {
    const auto boot = kernel.tasks.Get();
    if (!boot || !boot->bootCompleted() || !kernel.currentScene || kernel.changingMainScene) return false;
    const auto controller = kernel.currentScene->sceneController(engine);
    const auto enter = controller ? controller->enterTasks.Get() : nullptr;
    return !enter || enter->bootCompleted();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = salon_app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "salon: " << error << "\n" << salon_app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << salon_app::Usage();
        return 0;
    }

    platform::ConsoleLogSink console;
    std::error_code dirError;
    std::filesystem::create_directories(options->dataDir, dirError);
    if (dirError) {
        platform::Log::Error("#Salon# Cannot create the data folder " + options->dataDir.string() + ": " +
                             dirError.message());
        return 1;
    }
    platform::Log::Info("#Salon# Data folder: " + options->dataDir.string());

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    platform::Engine engine;
    engine.SetPersistentDataPath(options->dataDir);
    // Before the boot scene: the application container binds the store when it is built.
    engine.SetPreferences(
        std::make_shared<platform::SqlitePreferences>(options->dataDir / platform::SqlitePreferences::kDefaultFileName));
    core::kernel::RegisterKernelComponents(engine.componentRegistry());
    data::server::RegisterServerComponents(engine.componentRegistry());
    platform::ui::RegisterUiComponents(engine.componentRegistry());
    core::ui::RegisterUiFrameworkComponents(engine.componentRegistry());
    RegisterScenes(engine.scenes());

    if (options->taskLogs) EnableTaskLogs(engine.componentRegistry());

    if (!engine.scenes().LoadScene(kBootScene)) {
        platform::Log::Error("#Salon# The boot scene could not be loaded");
        return 1;
    }
    const auto app = engine.applicationContainer();
    const auto kernel = app ? app->TryResolve<core::kernel::Kernel>() : nullptr;
    if (!kernel) {
        platform::Log::Error("#Salon# The boot scene built no kernel");
        return 1;
    }

    const auto bus = app->TryResolve<core::messaging::IMessageBus>();
    const core::messaging::MessageHandler<core::kernel::LoadingEndEvent> onLoadingEnd(
        [](const core::kernel::LoadingEndEvent& e) {
            platform::Log::Info("#Salon# Task graph completed in " + platform::ToText(e.delta) + " s (scene " +
                                e.scene + ")");
        });
    if (bus) bus->Subscribe<core::kernel::LoadingEndEvent>(onLoadingEnd);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    bool gameRequested = false;
    bool gameEntered = false;
    while (!stopRequested && !engine.isQuitting()) {
        const auto now = Clock::now();
        if (options->seconds && std::chrono::duration<double>(now - started).count() >= *options->seconds) break;
        const float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Step(delta);

        if (!gameRequested && ReadyForGameScene(*kernel, engine)) {
            gameRequested = true;
            platform::Log::Info("#Salon# Entering scene " + platform::ToText(kGameSceneId));
            kernel->EnterScene(kGameSceneId);
        }
        if (gameRequested && !gameEntered && !kernel->changingMainScene && kernel->currentScene &&
            kernel->currentScene->id == kGameSceneId) {
            gameEntered = true;
            platform::Log::Info("#Salon# Scene " + kernel->currentScene->sceneName + " entered");
        }
        // A restart takes the game back to the start scene, whose enter button is pressed again.
        if (gameEntered && kernel->currentScene && kernel->currentScene->id != kGameSceneId) {
            gameRequested = gameEntered = false;
            platform::Log::Info("#Salon# Back in scene " + kernel->currentScene->sceneName);
        }

        const int fps = engine.targetFrameRate();
        if (fps > 0) {
            const auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(next);
        }
    }
    if (bus) bus->UnSubscribe<core::kernel::LoadingEndEvent>(onLoadingEnd);
    engine.Quit();
    platform::Log::Info("#Salon# Stopped after " + platform::ToText(engine.clock().realtimeSinceStartup()) + " s");
    return 0;
}
