// The developer demos (`salon --demo fsm|walk`) drawn as the window draws them, through the off-screen
// target: the state-machine demo's cube takes a new colour at a left click, and the walking demo's walkers
// are drawn where they walk.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/salon/DemoApp.h"
#include "devtools/demos/walk/WalkDemoController.h"
#include "devtools/demos/walk/WalkTestUnit.h"
#include "devtools/demos/walk/WalkTestUnitController.h"
#include "platform/camera/SceneCamera.h"
#include "platform/input/Input.h"
#include "platform/objects/World.h"
#include "platform/window/OffscreenTarget.h"

namespace {

using platform::Color32;

// Each test opens a demo, steps its engine, draws with `target.DrawScene` and then reads the
// picture back. `At`, `Picture` and `Save` all read the target, so a test draws again after
// stepping before it samples.
class DemoDrawingTest : public ::testing::Test {
  public:
    // The demo's screen and the target share this size, so a point from `WorldToScreenPoint`
    // serves as a target position without scaling.
    static constexpr int kSize = 400;
    static constexpr float kFrame = 1.0f / 60.0f;

    // The resolution is set before the demo loads, and the camera is looked up only once `Load`
    // has succeeded. The one frame at the end gives the scene a step before a test draws it.
    void Open(const char* name) {
        demo = std::make_unique<app::salon::DemoApp>(name);
        demo->engine().screen().SetResolution(kSize, kSize);
        ASSERT_TRUE(demo->Load());
        camera = demo->engine().world().FindObjectOfType<platform::SceneCamera>();
        ASSERT_TRUE(camera);
        ASSERT_TRUE(target.valid());
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) demo->engine().Step(kFrame);
    }
    // The colour drawn where a world point is seen.
    Color32 At(platform::Vector3 world) const {
        const auto screen = camera->WorldToScreenPoint(world);
        return target.Pixel({screen.x, screen.y});
    }
    // Pixels are stored row by row, so pixel (3, 2) is at index 2 * 400 + 3 = 803; the walking
    // test indexes by the same rule. The added 0.5 samples each pixel at its centre.
    std::vector<Color32> Picture() const {
        std::vector<Color32> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels.push_back(target.Pixel({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        return pixels;
    }
    void Save(const char* file) const {
        const auto artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
        EXPECT_TRUE(target.SavePng((artefacts / file).c_str()));
    }

    // Declared first and so destroyed last, after the camera reference and the target.
    std::unique_ptr<app::salon::DemoApp> demo;
    platform::Ref<platform::SceneCamera> camera;
    platform::window::OffscreenTarget target{kSize, kSize};
};

TEST_F(DemoDrawingTest, TheStateMachineDemosCubeTakesANewColourAtALeftClick) {
    Open("fsm");
    target.DrawScene(demo->engine());
    Save("demo_fsm_before_click.png");
    // The cube is sampled at the world origin. Comparing with the background first tells a cube
    // out of view from one that kept its colour.
    const Color32 before = At({0, 0, 0});
    EXPECT_NE(before, platform::window::kBackground) << "the camera sees the cube";

    auto& input = demo->engine().input();
    // Press and release both come before the single step, so the demo has one frame in which to
    // notice the click.
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    Frames(1);
    target.DrawScene(demo->engine());
    Save("demo_fsm_after_click.png");
    EXPECT_NE(At({0, 0, 0}), before);
}

TEST_F(DemoDrawingTest, TheWalkingDemoDrawsItsWalkersMovingAndNothingElseChanges) {
    Open("walk");
    auto& input = demo->engine().input();
    // Each tap of A gets a frame of its own; three taps must give the three walkers counted below.
    for (int i = 0; i < 3; ++i) {
        input.PressKey(platform::KeyCode::A);
        input.ReleaseKey(platform::KeyCode::A);
        Frames(1);
    }
    const auto controller =
        demo->engine().world().FindObjectOfType<devtools::demos::walk::WalkDemoController>();
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->unitsInScene().size(), 3u);
    Frames(30);
    target.DrawScene(demo->engine());
    Save("demo_walk_first.png");
    const auto first = Picture();
    // Holds six places in the end, three for each picture. Both sets are needed because a moving
    // walker changes the pixels it left as well as those it reached.
    std::vector<platform::Vector3> walked;
    for (const auto& walker : controller->unitsInScene()) walked.push_back(walker->unit->Position());
    Frames(60);
    target.DrawScene(demo->engine());
    Save("demo_walk_second.png");
    const auto second = Picture();
    for (const auto& walker : controller->unitsInScene()) walked.push_back(walker->unit->Position());

    // Every changed pixel lies near a walker's place in one of the two frames.
    std::vector<platform::Vector2> near;
    // All places are projected with the camera as it stands now, so the check relies on a camera
    // that keeps still between the pictures.
    for (const auto& position : walked) {
        const auto screen = camera->WorldToScreenPoint(position);
        near.push_back({screen.x, screen.y});
    }
    int changed = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto i = static_cast<std::size_t>(y * kSize + x);
            if (first[i] == second[i]) continue;
            ++changed;
            bool byAWalker = false;
            // A box around the walker's point: for a point at (200, 150) it takes x from 161 to
            // 239 and y from 71 to 229.
            for (const auto& point : near)
                byAWalker = byAWalker || (std::fabs(point.x - static_cast<float>(x)) < 40.0f &&
                                          std::fabs(point.y - static_cast<float>(y)) < 80.0f);
            ASSERT_TRUE(byAWalker) << "pixel " << x << ", " << y << " changed away from every walker";
        }
    }
    // Without this, two identical pictures would pass the loop above.
    EXPECT_GT(changed, 20) << "the walkers moved on the picture";
}

}  // namespace
