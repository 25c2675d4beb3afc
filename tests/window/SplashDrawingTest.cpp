#include <gtest/gtest.h>

#include <cstdlib>

#include "ScreenPixels.h"
#include "SplashRig.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"

namespace platform::window {
namespace {

using screenpixels::Near;

// The boot scene as the game shows it, drawn off-screen on the default 1080 x 1920 screen.
TEST(SplashDrawingTest, TheAccountAndVersionAreDrawnInTheirLabelsAndAPopupCoversTheSplash) {
    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    auto application = splash.MakeApplication();
    ASSERT_TRUE(application.Boot());
    auto& world = application.engine().world();
    const auto userId = world.Find("SplashScreen/VersionArea/UserIdLabel")->GetComponent<ui::Text>();
    const auto version = world.Find("SplashScreen/VersionArea/VersionLabel")->GetComponent<ui::Text>();
    ASSERT_TRUE(windowtest::SplashRig::RunUntil(
        [&] { return splash.EnterOffered(application) && !userId->text.empty() && !version->text.empty(); },
        [&] { application.Frame(1.0f / 60.0f); }));

    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.valid());
    target.DrawScene(application.engine());
    const Color32 background = target.Pixel({20, 1900});
    EXPECT_TRUE(Near(background, {245, 227, 219, 255}, 2)) << "the splash's background";

    // Both labels are written in the labels' colour inside their rectangles, the version slid in from the
    // screen's right edge.
    const Color32 ink{64, 41, 56, 255};
    const auto inkedIn = [&](const Rect& area) {
        int inked = 0;
        for (float y = area.yMin(); y < area.yMax(); y += 1) {
            for (float x = area.xMin(); x < area.xMax(); x += 1)
                inked += Near(target.Pixel({x, y}), ink, 40) ? 1 : 0;
        }
        return inked;
    };
    const Rect idArea =
        windowtest::SplashRig::ScreenRectOf(application, "SplashScreen/VersionArea/UserIdLabel");
    const Rect versionArea =
        windowtest::SplashRig::ScreenRectOf(application, "SplashScreen/VersionArea/VersionLabel");
    ASSERT_GT(idArea.width, 0);
    ASSERT_GT(versionArea.width, 0);
    EXPECT_LT(versionArea.xMax(), 1080 - 80) << "the version area stands 90 units in from the right";
    EXPECT_GT(inkedIn(idArea), 10) << "the user id \"" << userId->text << "\"";
    EXPECT_GT(inkedIn(versionArea), 6) << "the version \"" << version->text << "\"";
    // Nothing of the version above its label: the bands there show the background alone.
    for (float x = versionArea.xMin() - 30; x < versionArea.xMax(); x += 3) {
        for (const float y : {versionArea.yMax() + 3, versionArea.yMax() + 20})
            ASSERT_EQ(target.Pixel({x, y}), background) << x << ", " << y;
    }

    // The login error popup sorts above the splash: its panel covers the enter button.
    const Rect button = windowtest::SplashRig::ScreenRectOf(application, "EnterButton");
    const Vector2 overlap{button.center().x, button.yMax() - 10};
    EXPECT_TRUE(Near(target.Pixel(overlap), {204, 84, 115, 255}, 2)) << "the enter button";
    int lettered = 0;
    for (float y = button.yMin(); y < button.yMax(); y += 2) {
        for (float x = button.xMin(); x < button.xMax(); x += 2)
            lettered += target.Pixel({x, y}) == Color32{255, 255, 255, 255} ? 1 : 0;
    }
    EXPECT_GT(lettered, 100) << "the enter button's label, in white";
    for (const auto& root : application.engine().world().AllRootObjects()) {
        if (root->name() == "LoginErrorPopup") root->SetActive(true);
    }
    target.DrawScene(application.engine());
    EXPECT_EQ(target.Pixel(overlap), (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace platform::window
