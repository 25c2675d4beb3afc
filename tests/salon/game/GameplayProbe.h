#pragma once

// What the headless game tests read of a running game: the game scene's container and whether its
// gameplay runs, and the frames a boot takes to get there, tapping through a cut-scene's dialog lines as a
// player does (a new game opens on the first chapter's cut-scene).

#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/menus/loveinterest/LoveInterestCharacterDisplayerWidget.h"
#include "salon/ui/menus/loveinterest/LoveInterestCharacterWidget.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenu.h"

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

[[nodiscard]] inline bool CutScenePlaying(core::app::Application& application) {
    const auto container = GameContainer(application);
    const auto cutScenes = container ? container->TryResolve<salon::rules::ICutSceneSystem>() : nullptr;
    return cutScenes && cutScenes->IsAnyCutScenePlaying();
}

// A tap on the dialog box's background button, the one object a cut-scene lets take touches: it completes
// the line being typed, or dismisses a complete one. False when no dialog box is on screen.
inline bool TapDialog(core::app::Application& application) {
    const auto popup = application.engine().world().FindObjectOfType<salon::ui::dialog::DialogPopup>();
    const auto* live = popup.Get();
    auto* button = live ? live->backgroundButton.Get() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

// The love-interest menu once it has shown to its end; null while it is not.
[[nodiscard]] inline salon::ui::menus::loveinterest::LoveInterestMenu* ShownLoveInterestMenu(
    core::app::Application& application) {
    const auto menu =
        application.engine().world().FindObjectOfType<salon::ui::menus::loveinterest::LoveInterestMenu>();
    auto* live = menu.Get();
    return live && live->IsVisible && !live->IsTransitioning ? live : nullptr;
}

// The choice a cut-scene waits on, made as a player makes it: the candidate at `index` tapped, then the
// select button. False while the menu is not shown or has no such candidate.
inline bool ChooseLoveInterest(core::app::Application& application, std::size_t index = 0) {
    auto* menu = ShownLoveInterestMenu(application);
    auto* list = menu ? menu->loveInterestCharacterDisplayerWidget.Get() : nullptr;
    if (!list || index >= list->Elements().size() || !menu->selectButton) return false;
    auto* candidate = list->Elements()[index].Get();
    if (!candidate || !candidate->characterButton) return false;
    candidate->characterButton->onClick.Invoke();
    menu->selectButton->onClick.Invoke();
    return true;
}

// 60 Hz frames until the playing cut-scene has finished, tapping the dialog every tenth frame and taking
// the first candidate when the love interest is asked for; at most `frames` frames.
inline bool FramesThroughCutScene(core::app::Application& application, int frames = 3600) {
    for (int i = 0; i < frames && CutScenePlaying(application); ++i) {
        application.Frame(1.0f / 60.0f);
        if (i % 10 == 9 && !ChooseLoveInterest(application)) TapDialog(application);
    }
    return !CutScenePlaying(application);
}

// 60 Hz frames of a booted game until its gameplay runs, at most 20 s of real time: the local server
// answers in real time. A cut-scene on the way is tapped through.
[[nodiscard]] inline bool FramesUntilGameplay(core::app::Application& application) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frame = 1; !GameplayRunning(application) && std::chrono::steady_clock::now() < deadline;
         ++frame) {
        application.Frame(1.0f / 60.0f);
        if (frame % 10 == 0 && CutScenePlaying(application) && !ChooseLoveInterest(application))
            TapDialog(application);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return GameplayRunning(application);
}

}  // namespace gametest
