// The returning player's salon with its HUD, drawn off-screen: the bottom row of menu buttons, the upgrade
// markers' toggle and the energy button, each filled with its colour and carrying its icon and label, under
// the top bar. The frame is kept as "artefacts/game_hud.png".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;

using core::app::Application;
// One step is a sixtieth of a second, so the 60 frames run after gameplay starts advance the salon
// by one second.
constexpr float kHudDelta = 1.0f / 60.0f;

// The sprites' fills: the menu buttons' pink, the toggle's blue, the energy button's orange; icons and
// labels are white.
constexpr Color32 kPink{204, 84, 115, 255};
constexpr Color32 kHudBlue{61, 123, 217, 255};
constexpr Color32 kOrange{245, 166, 35, 255};
constexpr Color32 kLabelWhite{255, 255, 255, 255};

// Boots the whole application on a prepared save, lets the HUD settle, draws one frame and then
// measures that frame's pixels inside each button's rectangle.
TEST(HudDrawingTest, TheHudsButtonsAreDrawnFilledWithTheirIconsAndLabelsUnderTheTopBar) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    // The save goes into the data directory before the application is built and booted on it;
    // written later, the boot would not start from the returning player.
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    // Gameplay has begun by now, but the HUD still needs frames to appear; drawing at once could
    // catch it half shown.
    for (int i = 0; i < 60; ++i) application.Frame(kHudDelta);  // the start-up has shown the HUD

    World& world = application.engine().world();
    const auto huds = world.FindObjectsOfType<salon::ui::hud::VeskoMainMenu>();
    // Exactly one HUD is required, which also makes the front() that follows valid.
    ASSERT_EQ(huds.size(), 1u);
    const auto hud = huds.front();
    ASSERT_TRUE(hud->gameObject()->activeInHierarchy());
    const auto headers = world.FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
    ASSERT_EQ(headers.size(), 1u);
    const auto hudCanvas = hud->gameObject()->GetComponent<ui::Canvas>();
    const auto barCanvas = headers.front()->gameObject()->GetComponent<ui::Canvas>();
    ASSERT_TRUE(hudCanvas && barCanvas);
    // A canvas with a lower order is drawn earlier, so the bar covers the HUD where the two meet.
    EXPECT_LT(hudCanvas->sortingOrder, barCanvas->sortingOrder) << "the top bar draws over the HUD";

    const Screen& screen = application.engine().screen();
    // The target has the engine screen's own size, so a rectangle in screen coordinates can be
    // used directly to pick pixels.
    OffscreenTarget target(screen.width, screen.height);
    ASSERT_TRUE(target.valid());
    target.DrawScene(application.engine());
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);
    // A picture that cannot be saved fails the test but does not stop it, since the pixel checks
    // read the target and not the file.
    EXPECT_TRUE(target.SavePng((artefacts / "game_hud.png").c_str()));

    const Rect bar = RectOf(headers.front()->gameObject());
    struct ButtonCase {
        const char* name;
        Ref<core::ui::ButtonBase> button;
        Color32 fill;
        // False for the buttons whose check ends after the icon.
        bool labelled;
    };
    for (const ButtonCase& c : {
             // The widgets are turned into ButtonBase references, so one loop can treat them like
             // the plain buttons.
             ButtonCase{"staff", hud->staffButton, kPink, true},
             ButtonCase{"styles", hud->stylesButton, kPink, true},
             ButtonCase{"shop", hud->shopButton, kPink, true},
             ButtonCase{"stories", hud->summaryStoryButton, kPink, true},
             ButtonCase{"quests", hud->questButton, kPink, true},
             ButtonCase{"marketing", Ref<core::ui::ButtonBase>(hud->marketingWidget), kPink, true},
             ButtonCase{"upgrade markers", Ref<core::ui::ButtonBase>(hud->upgradeableWidget), kHudBlue,
                        false},
             ButtonCase{"energy", Ref<core::ui::ButtonBase>(hud->staminaWidget), kOrange, false},
             ButtonCase{"settings", hud->settingsButton, kHudBlue, false},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button);
        const auto object = c.button->gameObject();
        const Rect area = RectOf(object);
        // An empty rectangle holds no pixels, so the colour checks below would have nothing to
        // measure.
        ASSERT_GT(area.width, 0);
        EXPECT_TRUE(area.xMin() >= 0 && area.xMax() <= screen.width && area.yMin() >= 0 &&
                    area.yMax() <= screen.height)
            << "on screen";
        // Screen y grows upwards. One pixel of slack is left for touching edges: with the bar
        // starting at 900, a button ending at 900 passes and one ending at 901 fails.
        EXPECT_LT(area.yMax(), bar.yMin() + 1) << "under the top bar";
        // A quarter is enough, because the icon, the label and the button's shape take their part
        // of the rectangle.
        EXPECT_GT(Share(target, area, c.fill, 4), 0.25f) << "filled with its colour";
        const Rect icon = RectOf(object->FindChild("Icon"));
        ASSERT_GT(icon.width, 0);
        EXPECT_GT(CountNear(target, icon, kLabelWhite, 20), 20) << "its icon is drawn";
        if (!c.labelled) continue;
        const Rect label = RectOf(object->FindChild("Label"));
        ASSERT_GT(label.width, 0);
        // The label is given a wider colour tolerance than the icon, 40 against 20, and must still
        // show more than 20 such pixels.
        EXPECT_GT(CountNear(target, label, kLabelWhite, 40), 20) << "its label is written on it";
    }
}

}  // namespace
}  // namespace platform::window
