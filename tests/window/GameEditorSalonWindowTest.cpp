// The debug overlay over the running salon in a real window under Xvfb, played with real X input: a long
// press on the salon shows it, its bar opens the CoreServer page, and the page's "Echo" button sends the
// echo call to the game's local server and shows the reply; its Cheats page's "Unlock Employees" unlocks
// the story employees.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesktopInput.h"
#include "SplashRig.h"
#include "WindowRig.h"
#include "XvfbDisplay.h"
#include "core/app/Application.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/CheatsGameEditorMenu.h"
#include "devtools/pages/CoreServerGameEditorMenu.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/window/ImGuiOverlay.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace {

using devtools::overlay::GameEditor;
using devtools::pages::CoreServerGameEditorMenu;
using platform::window::WindowFrontEnd;

using GameEditorSalonWindowTest = windowtest::DesktopWindowRig;

TEST_F(GameEditorSalonWindowTest, ALongPressOverTheSalonOpensTheOverlayWhoseEchoReachesTheLocalServer) {
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    window->SetOverlay(std::make_shared<platform::window::ImGuiOverlay>(
        std::make_shared<platform::gui::ImmediateGui>(), [] { GameEditor::DrawInstanceGui(); }));

    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    splash.rig.options.autoEnter = true;
    splash.rig.options.seconds = 60;  // a guard: the script below stops the game long before
    auto application = splash.MakeApplication();
    auto& engine = application.engine();
    engine.application().build().isDevelopmentBuild = true;  // the overlay's build, under any compile
    const auto page = CoreServerGameEditorMenu::instance();

    // A developer's script, run at the end of each frame; the X events it causes reach the game at the next
    // frame's start. Waiting steps return until their condition holds.
    std::atomic<bool> stop{false};
    int step = 0;
    int wait = 0;
    bool inputSent = true;
    // The page column starts at (5, 45); its first row holds the "Echo" button, found by clicking down the
    // column's left edge until the page reports a call.
    int echoY = 50;
    const auto editor = [] { return GameEditor::instance(); };
    const auto script = engine.AddFrameHook(platform::FramePhase::Present, [&] {
        if (wait > 0) {
            --wait;
            return;
        }
        switch (step) {
            case 0:
                if (!application.gameSceneEntered() || !editor()) return;
                inputSent = inputSent && desktop.MovePointer(270, 600);
                wait = 30;
                break;
            case 1:
                inputSent = inputSent && desktop.PressButton();
                break;
            case 2:
                if (!editor()->isShown) return;
                inputSent = inputSent && desktop.ReleaseButton();
                wait = 5;
                break;
            case 3:
                // The second bar button: the bar's content 8 pixels in, buttons 100 wide 8 apart.
                inputSent = inputSent && desktop.MovePointer(5 + 8 + 100 + 8 + 50, 22);
                wait = 3;
                break;
            case 4:
                inputSent = inputSent && desktop.PressButton();
                wait = 3;
                break;
            case 5:
                inputSent = inputSent && desktop.ReleaseButton();
                break;
            case 6:
                if (editor()->currentMenuName() != "CoreServer") return;
                wait = 3;
                break;
            case 7:
                if (echoY > 140) {
                    step = 20;  // no button found: the checks below say so
                    return;
                }
                inputSent = inputSent && desktop.MovePointer(30, echoY);
                echoY += 4;
                wait = 2;
                break;
            case 8:
                inputSent = inputSent && desktop.PressButton();
                wait = 2;
                break;
            case 9:
                inputSent = inputSent && desktop.ReleaseButton();
                wait = 3;
                break;
            case 10:
                if (page->echoText() == "Not sent") {
                    step = 7;  // not the button: one row further down
                    return;
                }
                break;
            case 11:
                if (page->echoText() != "echo success" && page->echoText() != "echo fail") return;
                window->CaptureNextFrame();
                break;
            case 12:
                stop = true;
                break;
            default:
                stop = true;
                return;
        }
        ++step;
    });
    EXPECT_EQ(application.Run(stop, *window), 0);

    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    ASSERT_TRUE(editor());
    EXPECT_TRUE(editor()->isShown) << "the long press shows the overlay";
    EXPECT_EQ(editor()->currentMenuName(), "CoreServer");
    EXPECT_EQ(page->echoText(), "echo success");
    EXPECT_EQ(step, 13) << "the script ran to its end";
    if (window->hasCapture()) {
        const auto artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
        EXPECT_TRUE(window->SaveCapture((artefacts / "game_editor_salon_echo.png").c_str()));
    }
}

TEST_F(GameEditorSalonWindowTest, TheCheatsPagesUnlockEmployeesUnlocksTheStoryEmployeesOfTheSalon) {
    if (!platform::SceneLoader::kBuildsEditorOnly)
        GTEST_SKIP()
            << "a compile without assertions builds no \"EditorOnly\" object: the scene has no cheats";
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    window->SetOverlay(std::make_shared<platform::window::ImGuiOverlay>(
        std::make_shared<platform::gui::ImmediateGui>(), [] { GameEditor::DrawInstanceGui(); }));

    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    splash.rig.options.autoEnter = true;
    splash.rig.options.seconds = 60;  // a guard: the script below stops the game long before
    auto application = splash.MakeApplication();
    auto& engine = application.engine();
    engine.application().build().isDevelopmentBuild = true;  // the overlay's build, under any compile
    const std::vector<std::string> story{"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA"};
    const auto levels = [&] {
        std::vector<int> found;
        const auto container = gametest::GameContainer(application);
        const auto employees = container ? container->TryResolve<salon::rules::IEmployeesSystem>() : nullptr;
        for (const auto& id : story) found.push_back(employees ? employees->GetEmployeeLevel(id) : -1);
        return found;
    };
    std::vector<int> levelsBefore;

    std::atomic<bool> stop{false};
    int step = 0;
    int wait = 0;
    bool inputSent = true;
    // The page column starts at (5, 45); "Unlock Employees" is its first button, below the titles of the
    // system cheats and the employee cheats, found by clicking down the column until the employees unlock.
    int buttonY = 50;
    const auto editor = [] { return GameEditor::instance(); };
    const auto script = engine.AddFrameHook(platform::FramePhase::Present, [&] {
        if (wait > 0) {
            --wait;
            return;
        }
        switch (step) {
            case 0:
                if (!application.gameSceneEntered() || !editor()) return;
                levelsBefore = levels();
                inputSent = inputSent && desktop.MovePointer(270, 600);
                wait = 30;
                break;
            case 1:
                inputSent = inputSent && desktop.PressButton();
                break;
            case 2:
                if (!editor()->isShown) return;
                inputSent = inputSent && desktop.ReleaseButton();
                wait = 5;
                break;
            case 3:
                // The fifth bar button, cut by the bar's right edge: buttons 100 wide 8 apart from x = 13.
                inputSent = inputSent && desktop.MovePointer(5 + 8 + 4 * 108 + 30, 22);
                wait = 3;
                break;
            case 4:
                inputSent = inputSent && desktop.PressButton();
                wait = 3;
                break;
            case 5:
                inputSent = inputSent && desktop.ReleaseButton();
                break;
            case 6:
                if (editor()->currentMenuName() != "Cheats") return;
                wait = 3;
                break;
            case 7:
                if (buttonY > 260) {
                    step = 20;  // no button found: the checks below say so
                    return;
                }
                inputSent = inputSent && desktop.MovePointer(40, buttonY);
                buttonY += 4;
                wait = 2;
                break;
            case 8:
                inputSent = inputSent && desktop.PressButton();
                wait = 2;
                break;
            case 9:
                inputSent = inputSent && desktop.ReleaseButton();
                wait = 3;
                break;
            case 10:
                if (levels() == levelsBefore) {
                    step = 7;  // not the button: one row further down
                    return;
                }
                window->CaptureNextFrame();
                break;
            case 11:
                stop = true;
                break;
            default:
                stop = true;
                return;
        }
        ++step;
    });
    EXPECT_EQ(application.Run(stop, *window), 0);

    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->currentMenuName(), "Cheats");
    EXPECT_EQ(levelsBefore, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(levels(), (std::vector<int>{1, 1, 1})) << "each story employee unlocked once";
    EXPECT_EQ(step, 12) << "the script ran to its end";
    if (window->hasCapture()) {
        const auto artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
        EXPECT_TRUE(window->SaveCapture((artefacts / "game_editor_salon_cheats.png").c_str()));
    }
    editor()->ClearMenu();
}

}  // namespace
