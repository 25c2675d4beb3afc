// The walking demo scene (assets/demos/scenes/WalkDemo.json): the keys spawn, remove, pause and speed up
// walkers that wander between random points of the ground's graph, the demo driving the walk engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/demos/DemoSceneRig.h"
#include "devtools/demos/walk/WalkDemoController.h"
#include "devtools/demos/walk/WalkTestUnit.h"
#include "devtools/demos/walk/WalkTestUnitController.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace {

using devtools::demos::walk::WalkDemoController;
using devtools::demos::walk::WalkTestUnitController;
using platform::KeyCode;

class WalkDemoControllerTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(rig.Load("WalkDemo"));
        rig.Frames(1);
        demo = rig.engine.world().FindObjectOfType<WalkDemoController>();
        ASSERT_TRUE(demo);
    }

    // Keys pressed and released within one frame.
    void Press(std::vector<KeyCode> keys) {
        for (auto key : keys) rig.engine.input().PressKey(key);
        for (auto key : keys) rig.engine.input().ReleaseKey(key);
        rig.Frames(1);
    }
    [[nodiscard]] std::size_t Walkers() const { return demo->unitsInScene().size(); }
    [[nodiscard]] static platform::Vector3 PositionOf(const platform::Ref<WalkTestUnitController>& walker) {
        return walker->unit->Position();
    }

    demotest::DemoSceneRig rig;
    platform::Ref<WalkDemoController> demo;
};

TEST_F(WalkDemoControllerTest, TheSceneLoadsCleanlyWithNoWalker) {
    EXPECT_EQ(rig.problems, std::vector<std::string>());
    EXPECT_EQ(Walkers(), 0u);
}

TEST_F(WalkDemoControllerTest, ASpawnedWalkerReachesTheGraphNodeNearestItsDestinationAndWandersOn) {
    Press({KeyCode::A});
    ASSERT_EQ(Walkers(), 1u);
    const auto walker = demo->latest();
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    EXPECT_EQ(walker->gameObject()->parent()->name(), "Walkers");
    Press({KeyCode::Alpha3});  // speed 5
    const auto first = walker->destination();
    EXPECT_LE(std::fabs(first.x), 5.0f);
    EXPECT_LE(std::fabs(first.z), 5.0f);

    // Until the walk is done and a new random point is drawn: at most 20 s of frames.
    int frames = 0;
    platform::Vector3 arrived{};
    while (frames < 1200) {
        const auto before = PositionOf(walker);
        rig.Frames(1);
        ++frames;
        if (walker->destination() != first) {
            arrived = before;
            break;
        }
    }
    ASSERT_LT(frames, 1200) << "the walker never finished its path";
    // The path ends on the node nearest the drawn point: a node of the 5-unit grid.
    const auto snapped = [](float v) { return std::round(v / 5.0f) * 5.0f; };
    if (snapped(first.x) != 0.0f || snapped(first.z) != 0.0f) {
        EXPECT_GT(frames, 1) << "a node away from the start takes walking";
    }
    EXPECT_NEAR(arrived.x, snapped(first.x), 0.2f);
    EXPECT_NEAR(arrived.z, snapped(first.z), 0.2f);
    EXPECT_TRUE(walker->unit->IsMoving()) << "on its way to the next point";
}

TEST_F(WalkDemoControllerTest, TheSpaceBarPausesAndResumesTheLatestWalker) {
    Press({KeyCode::A});
    const auto walker = demo->latest();
    rig.Frames(30);
    Press({KeyCode::Space});
    ASSERT_TRUE(walker->walkController()->IsPaused());
    const auto stopped = PositionOf(walker);
    rig.Frames(30);
    EXPECT_EQ(PositionOf(walker), stopped);
    Press({KeyCode::Space});
    EXPECT_FALSE(walker->walkController()->IsPaused());
}

TEST_F(WalkDemoControllerTest, AAndDInOneFrameSpawnOnlyAndDWithoutWalkersDoesNothing) {
    Press({KeyCode::D});
    EXPECT_EQ(Walkers(), 0u);
    Press({KeyCode::A, KeyCode::D});
    EXPECT_EQ(Walkers(), 1u);
}

TEST_F(WalkDemoControllerTest, AfterARemovalTheKeysOfTheLatestWalkerWaitForTheNextSpawn) {
    Press({KeyCode::A});
    const auto first = demo->latest();
    Press({KeyCode::A});
    const auto second = demo->latest();
    ASSERT_EQ(Walkers(), 2u);
    Press({KeyCode::D});
    EXPECT_EQ(Walkers(), 1u);
    EXPECT_FALSE(second) << "the last spawned is gone";
    EXPECT_FALSE(demo->latest());
    // The remaining walker is not the latest: the space bar and the digits leave it alone.
    Press({KeyCode::Space});
    EXPECT_FALSE(first->walkController()->IsPaused());
    Press({KeyCode::Alpha3});
    EXPECT_EQ(first->unit->Speed(), 1.0f);
}

TEST_F(WalkDemoControllerTest, AWalkerTurnsAlongTheHorizontalPartOfASegmentAndNotForAVerticalOne) {
    const auto object = rig.engine.world().CreateGameObject("Walker");
    auto unit = object->AddComponent<devtools::demos::walk::WalkTestUnit>();
    auto walker = object->AddComponent<WalkTestUnitController>();
    walker->unit = unit;
    walker->faceSegmentSmoothed = false;
    const auto facingOf = [&] { return unit->Rotation() * platform::Vector3{0, 0, 1}; };

    walker->LookAt({2, 5, 0});  // up and along x: faces x
    EXPECT_NEAR(facingOf().x, 1.0f, 1e-4f);
    walker->LookAt({0, 1, 0});
    walker->LookAt({0, -3, 0});
    EXPECT_NEAR(facingOf().x, 1.0f, 1e-4f) << "no horizontal part: the facing stays";

    // Smoothed, the turn takes angle / rotation speed: 90 degrees at 90 a second is one second.
    walker->faceSegmentSmoothed = true;
    walker->LookAt({0, 0, 1});
    rig.Frames(30);
    const auto halfway = facingOf();
    EXPECT_NEAR(halfway.x, std::sqrt(0.5f), 0.05f);
    EXPECT_NEAR(halfway.z, std::sqrt(0.5f), 0.05f);
    rig.Frames(40);
    EXPECT_NEAR(facingOf().z, 1.0f, 1e-3f);
}

}  // namespace
