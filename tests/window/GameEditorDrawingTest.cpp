// The debug overlay drawn as the window draws it: its GUI's triangles over the frame of an off-screen target.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/IGameEditorMenu.h"
#include "platform/engine/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/objects/GameObject.h"
#include "platform/window/DrawItem.h"
#include "platform/window/ImGuiOverlay.h"
#include "platform/window/OffscreenTarget.h"

using devtools::overlay::GameEditor;
using platform::Color32;
using platform::window::kBackground;

namespace {

// Draws the debug overlay into an off-screen picture and judges it by single pixels. The fixture
// registers three empty pages on a GameEditor, and each Draw paints an empty scene first and the
// overlay over it, so a pixel that differs from the background comes from the overlay. The tests
// change the editor's state, draw, then sample points where the bar, its buttons or the page
// column must or must not be.
class EmptyPage final : public devtools::overlay::IGameEditorMenu {
  public:
    explicit EmptyPage(std::string name) : name_(std::move(name)) {}
    const std::string& name() const override { return name_; }
    bool showInMenuBar() const override { return true; }
    void Enable() override {}
    void Disable() override {}
    void DrawEditor() override {}
    void DrawGizmos() override {}

  private:
    std::string name_;
};

struct GameEditorDrawingTest : ::testing::Test {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    platform::Engine engine;
    platform::window::OffscreenTarget target{kWidth, kHeight};
    platform::Ref<GameEditor> editor;
    // The callback captures nothing and goes through the static DrawInstanceGui, so the overlay
    // can be built here, before SetUp has created the editor.
    platform::window::ImGuiOverlay overlay{std::make_shared<platform::gui::ImmediateGui>(),
                                           [] { GameEditor::DrawInstanceGui(); }};

    void SetUp() override {
        ASSERT_TRUE(target.valid());
        editor = engine.world().CreateGameObject("GameEditor")->AddComponent<GameEditor>();
        for (const char* name : {"First", "Second", "Third"})
            editor->RegisterMenu(std::make_shared<EmptyPage>(name));
    }
    void Draw() {
        target.Draw(platform::window::DrawList{});
        target.DrawOverlay(overlay);
    }
    // A pixel by layout coordinates (from the top-left).
    Color32 At(float x, float y) const { return target.Pixel({x, static_cast<float>(kHeight) - 1 - y}); }
    bool IsBackground(float x, float y) const { return At(x, y) == kBackground; }
    void Save(const char* file) const {
        const auto artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
        EXPECT_TRUE(target.SavePng((artefacts / file).c_str()));
    }
};

}  // namespace

TEST_F(GameEditorDrawingTest, AHiddenOverlayDrawsNothing) {
    // A page is open while isShown is left unset, so an open page alone must not draw anything
    // either.
    editor->EnableMenu("First");
    Draw();
    for (float y = 0; y < kHeight; y += 7)
        for (float x = 0; x < kWidth; x += 7) ASSERT_TRUE(IsBackground(x, y)) << x << ", " << y;
}

// Bar at (5, 5), 40 high, across the screen less the margins; buttons 100 wide from x = 13, 8 apart; the
// column at (5, 50), 250 wide.
TEST_F(GameEditorDrawingTest, TheBarLiesAcrossTheTopWithOneButtonPerPageAndTheOpenPageHasAColumn) {
    editor->isShown = true;
    Draw();
    Draw();  // the GUI lays out its windows in the first pass
    Save("game_editor_bar.png");
    EXPECT_TRUE(IsBackground(2, 2)) << "the margin stays clear";
    EXPECT_FALSE(IsBackground(kWidth - 10, 25)) << "the bar reaches across";
    // x = 530 is past the last button, which ends at 13 + 2 * 108 + 100 = 329, so this is the bare
    // bar's colour to compare with. The buttons are sampled at x = 16, 124 and 232; a fourth would
    // show at 340.
    const Color32 barOnly = At(kWidth - 10, 25);
    for (int i = 0; i < 3; ++i) {
        const float left = 13.0f + static_cast<float>(i) * 108.0f;
        EXPECT_NE(At(left + 3, 16), barOnly) << "button " << i;
    }
    EXPECT_EQ(At(13 + 3 * 108 + 3, 16), barOnly) << "three pages, three buttons";
    EXPECT_TRUE(IsBackground(100, 300)) << "no page open, no column";

    editor->EnableMenu("Second");
    Draw();
    Draw();
    Save("game_editor_page.png");
    // The column spans x = 5 to 255: 250 is just inside it and 270 just outside.
    EXPECT_FALSE(IsBackground(100, 300));
    EXPECT_FALSE(IsBackground(250, kHeight - 20)) << "the column runs down the screen";
    EXPECT_TRUE(IsBackground(270, 300)) << "and is 250 wide";
}
