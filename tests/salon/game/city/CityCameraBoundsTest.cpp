// The city view of the booted salon fits the world camera to the city: its corner markers limit the view
// the player drags and zooms, headless from the returning player's save.
#include <gtest/gtest.h>

#include <memory>

#include "core/app/Application.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"

namespace salon::game::city {
namespace {

using core::app::Application;
using platform::Vector2;
using platform::Vector3;
constexpr float kDelta = 1.0f / 60.0f;

struct CityCameraBoundsTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
        Frames(1);  // the camera settles on the city's zoom point
        const auto container = gametest::GameContainer(application);
        ASSERT_NE(container, nullptr);
        bounds = container->TryResolve<modules::camera::CameraBounds3d>();
        ASSERT_NE(bounds, nullptr);
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += kDelta) application.Frame(kDelta);
    }
    // A mouse drag through the screen's centre by `by` pixels, then a moment of glide.
    void MouseDrag(Vector2 by) {
        auto& input = application.engine().input();
        const auto& screen = application.engine().screen();
        const Vector2 from =
            Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)} * 0.5f - by * 0.5f;
        input.MoveMouse(from);
        input.PressMouseButton(0);
        application.Frame(kDelta);
        for (int step = 1; step <= 8; ++step) {
            input.MoveMouse(from + by * (static_cast<float>(step) / 8));
            application.Frame(kDelta);
        }
        input.ReleaseMouseButton(0);
        Frames(0.5f);
    }
    [[nodiscard]] Vector3 CameraPosition() const { return bounds->CameraPosition(); }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
    Application application{rig.options, rig.connection.Registration()};
    platform::Ref<modules::camera::CameraBounds3d> bounds;
};

TEST_F(CityCameraBoundsTest, TheCitysCornerMarkersStopTheDraggedView) {
    const auto lower = bounds->lowerBound.Get();
    const auto upper = bounds->upperBound.Get();
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(lower->name(), "CameraBoundsMin");
    EXPECT_EQ(upper->name(), "CameraBoundsMax");
    EXPECT_TRUE(bounds->IsValidPosition(true, false)) << "the view starts inside";
    const Vector3 low = lower->transform().position();
    const Vector3 high = upper->transform().position();

    // Dragged far to the right the view stops at the left limit: the view shows no ground beyond it.
    const float width = static_cast<float>(application.engine().screen().width);
    const Vector3 start = CameraPosition();
    for (int drag = 0; drag < 3; ++drag) MouseDrag({width * 0.8f, 0});
    EXPECT_LT(CameraPosition().x, start.x - 1);
    EXPECT_TRUE(bounds->IsValidPosition(true, false));
    const Vector3 left = CameraPosition();
    MouseDrag({width * 0.8f, 0});
    EXPECT_NEAR(CameraPosition().x, left.x, 0.05f) << "a further drag does not pass the limit";

    // The view is deeper than the markers' box: dragged far down the screen, the ground point under the
    // screen centre stops at the upper marker.
    const float height = static_cast<float>(application.engine().screen().height);
    for (int drag = 0; drag < 2; ++drag) MouseDrag({0, -height * 0.8f});
    const Vector3 centre = bounds->GetGroundCenter();
    EXPECT_NEAR(centre.z, high.z, 0.05f);
    EXPECT_GE(centre.x, low.x);
    MouseDrag({0, -height * 0.8f});
    EXPECT_NEAR(bounds->GetGroundCenter().z, high.z, 0.05f) << "a further drag does not pass the limit";
}

TEST_F(CityCameraBoundsTest, TheWheelZoomsTheWorldCameraWithinItsLimits) {
    const auto zoom = bounds->gameObject()->GetComponent<modules::camera::CameraBounds3dZoom>();
    ASSERT_NE(zoom, nullptr);
    const float before = zoom->currentZoom();
    auto& input = application.engine().input();
    input.MoveMouse({static_cast<float>(application.engine().screen().width) / 2,
                     static_cast<float>(application.engine().screen().height) / 2});
    input.Scroll({0, 1});
    application.Frame(kDelta);
    EXPECT_LT(zoom->currentZoom(), before) << "a notch away from the player zooms in";
    for (int notch = 0; notch < 30; ++notch) {
        input.Scroll({0, -1});
        application.Frame(kDelta);
    }
    EXPECT_FLOAT_EQ(zoom->currentZoom(), zoom->maximumZoom);
}

}  // namespace
}  // namespace salon::game::city
