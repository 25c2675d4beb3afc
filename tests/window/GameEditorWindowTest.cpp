// The debug overlay in a real window under Xvfb, played with real X input: a long press shows it, and a
// click on its bar opens a page without reaching the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DesktopInput.h"
#include "SplashRig.h"
#include "WindowRig.h"
#include "XvfbDisplay.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/IGameEditorMenu.h"
#include "platform/engine/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/window/ImGuiOverlay.h"
#include "platform/window/WindowFrontEnd.h"

using devtools::overlay::GameEditor;
using platform::window::WindowFrontEnd;

namespace {

// Plays a long press and then a click on the debug overlay with real pointer input, and checks
// which of the two the game sees. Each frame polls the window's events, steps the engine and notes
// whether its input reported a press. The test holds the button until the overlay shows, clears
// that note, then clicks the first bar button and expects its page to open with the note still
// clear.
class QuietPage final : public devtools::overlay::IGameEditorMenu {
  public:
    explicit QuietPage(std::string name) : name_(std::move(name)) {}
    const std::string& name() const override { return name_; }
    bool showInMenuBar() const override { return true; }
    void Enable() override {}
    void Disable() override {}
    void DrawEditor() override {}
    void DrawGizmos() override {}

  private:
    std::string name_;
};

}  // namespace

using GameEditorWindowTest = windowtest::DesktopWindowRig;

TEST_F(GameEditorWindowTest, ALongPressShowsTheOverlayAndItsBarTakesTheClickThatOpensAPage) {
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());

    platform::Engine engine;
    // A development build watches the long press whatever the compile (a release compile otherwise not).
    engine.application().build().isDevelopmentBuild = true;
    window->Attach(engine);
    const auto editor = engine.world().CreateGameObject("GameEditor")->AddComponent<GameEditor>();
    editor->RegisterMenu(std::make_shared<QuietPage>("First"));
    editor->RegisterMenu(std::make_shared<QuietPage>("Second"));
    window->SetOverlay(std::make_shared<platform::window::ImGuiOverlay>(
        std::make_shared<platform::gui::ImmediateGui>(), [] { GameEditor::DrawInstanceGui(); }));
    bool gameSawAPress = false;
    // GetMouseButtonDown reports the press for one frame, so it is read after every step and kept
    // in the flag; a single look at the end would miss it. Polling comes first so that the step
    // works on the newest events.
    const auto frame = [&] {
        window->PollEvents();
        engine.Step(1.0f / 60.0f);
        gameSawAPress = gameSawAPress || engine.input().GetMouseButtonDown(0);
    };
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) frame();
    };

    frames(3);
    ASSERT_TRUE(desktop.MovePointer(300, 600));
    frames(3);
    ASSERT_TRUE(desktop.PressButton());
    // The button stays down while these frames run, because the press has to last until the
    // overlay appears.
    ASSERT_TRUE(windowtest::SplashRig::RunUntil([&] { return editor->isShown; }, frame));
    ASSERT_TRUE(desktop.ReleaseButton());
    frames(5);
    EXPECT_TRUE(gameSawAPress) << "the long press itself is the game's";

    // The first bar button: the bar at (5, 5), its content 8 pixels in, 100 wide.
    gameSawAPress = false;
    // The flag is cleared after the release and five more frames, so the long press cannot count
    // against the click. The button spans x = 13 to 113, so 60 lies near its middle.
    ASSERT_TRUE(desktop.MovePointer(60, 22));
    frames(5);
    ASSERT_TRUE(desktop.PressButton());
    frames(5);
    ASSERT_TRUE(desktop.ReleaseButton());
    ASSERT_TRUE(windowtest::SplashRig::RunUntil([&] { return editor->currentMenuName() == "First"; }, frame));
    EXPECT_FALSE(gameSawAPress) << "a click on the overlay does not reach the game";
    EXPECT_TRUE(editor->isShown);

    // The request must come before the frame it captures, and the save after that frame.
    window->CaptureNextFrame();
    frame();
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);
    EXPECT_TRUE(window->SaveCapture((artefacts / "game_editor_window.png").c_str()));
}
