#pragma once

// What the headless game tests read of a running game: the game scene's container and whether its
// gameplay runs, and the frames a boot takes to get there.

#include <chrono>
#include <memory>
#include <thread>

#include "core/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/root/GameSystem.h"

namespace gametest {

// The game scene's container; null before the scene is entered and once it is gone.
[[nodiscard]] inline std::shared_ptr<platform::DiContainer> GameContainer(
    core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    return scene ? scene->container() : nullptr;
}

[[nodiscard]] inline bool GameplayRunning(core::app::Application& application) {
    const auto container = GameContainer(application);
    const auto root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
    return root && root->IsGameplayRunning;
}

// 60 Hz frames of a booted game until its gameplay runs, at most 20 s of real time: the local server
// answers in real time.
[[nodiscard]] inline bool FramesUntilGameplay(core::app::Application& application) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
        application.Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return GameplayRunning(application);
}

}  // namespace gametest
