// The state-machine demo scene (assets/demos/scenes/FsmDemo.json): the controller switches the root machine
// on with its speed, ticks the deepest switched-on machine and turns released pointer buttons into events;
// the actions turn, reset and recolour the cube and hand control to the child machine and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fsm/Fsm.h"
#include "devtools/demos/DemoSceneRig.h"
#include "devtools/demos/fsm/FSMDemoController.h"
#include "platform/fsm/Machine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"

namespace {

using devtools::demos::fsm::FSMDemoController;

class FSMDemoControllerTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(rig.Load("FsmDemo"));
        rig.Frames(1);
        controller = rig.engine.world().FindObjectOfType<FSMDemoController>();
        ASSERT_TRUE(controller && controller->fsmUnit());
        root = controller->fsmUnit().Get();
        const auto childObject = rig.engine.world().Find("FsmRoot/FsmChild");
        ASSERT_TRUE(childObject);
        child = childObject->GetComponent<core::fsm::Fsm>().Get();
        cube = rig.engine.world().Find("Cube").Get();
        ASSERT_TRUE(child && cube);
    }

    // Buttons pressed and released within one frame.
    void Click(std::vector<int> buttons) {
        for (int button : buttons) rig.engine.input().PressMouseButton(button);
        for (int button : buttons) rig.engine.input().ReleaseMouseButton(button);
        rig.Frames(1);
    }
    [[nodiscard]] std::string RootState() const { return root->GetMachine()->ActiveStateName(); }
    [[nodiscard]] std::string ChildState() const { return child->GetMachine()->ActiveStateName(); }
    // The cube's turn from its rest in degrees, and the axis it turns about.
    [[nodiscard]] float CubeAngle() const {
        return platform::Quaternion::Angle(platform::Quaternion{}, cube->transform().localRotation());
    }
    [[nodiscard]] platform::Vector3 CubeAxisImage(platform::Vector3 axis) const {
        return cube->transform().localRotation() * axis;
    }

    demotest::DemoSceneRig rig;
    platform::Ref<FSMDemoController> controller;
    core::fsm::Fsm* root = nullptr;
    core::fsm::Fsm* child = nullptr;
    platform::GameObject* cube = nullptr;
};

TEST_F(FSMDemoControllerTest, TheSceneLoadsCleanlyAndOnlyTheRootRunsAtTheSpeedOfFive) {
    EXPECT_EQ(rig.problems, std::vector<std::string>());
    EXPECT_TRUE(root->IsEnabled());
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_EQ(root->FsmEnabled(), "Main");
    EXPECT_EQ(root->GetFloat("Speed"), 5.0f);
    EXPECT_EQ(child->GetFloat("Speed"), 5.0f) << "set on every wrapper below the root";
    EXPECT_EQ(RootState(), "Idle");
}

TEST_F(FSMDemoControllerTest, ALeftClickSpinsTheCubeFiveDegreesAFrameAboutItsUpAxisAndAnotherResetsIt) {
    Click({0});
    EXPECT_EQ(RootState(), "Spin");
    rig.Frames(2);
    const float before = CubeAngle();
    rig.Frames(3);
    // Five degrees an update, one update a frame: per update, not per second.
    EXPECT_NEAR(CubeAngle() - before, 15.0f, 0.05f);
    const auto up = CubeAxisImage({0, 1, 0});
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turned about its own up axis";

    Click({0});
    EXPECT_EQ(RootState(), "Idle");
    EXPECT_NEAR(CubeAngle(), 0.0f, 1e-3f);
}

TEST_F(FSMDemoControllerTest, AMiddleClickGivesTheCubeARandomOpaqueColour) {
    Click({2});
    const auto renderer = cube->GetComponent<platform::rendering::MeshRenderer>();
    ASSERT_TRUE(renderer);
    const auto& material = renderer->sharedMaterial();
    ASSERT_TRUE(material);
    for (const char* channel : {"_ColorR", "_ColorG", "_ColorB"}) {
        const auto value = material->GetFloat(channel);
        ASSERT_TRUE(value.has_value()) << channel;
        EXPECT_GE(*value, 0.0f);
        EXPECT_LE(*value, 1.0f);
    }
    EXPECT_EQ(material->GetFloat("_ColorA"), 1.0f);
    EXPECT_EQ(material->name(), "chair_plain") << "its own copy of the shared material";
}

TEST_F(FSMDemoControllerTest, TheChildTakesTheTicksAndClicksUntilItReturnsToTheParent) {
    Click({1});
    EXPECT_TRUE(child->IsEnabled());
    EXPECT_EQ(root->FsmEnabled(), "FsmChild");
    rig.Frames(1);
    EXPECT_EQ(ChildState(), "Tumble");
    EXPECT_EQ(RootState(), "Child") << "the parent is frozen while its child runs";
    rig.Frames(4);
    const auto right = CubeAxisImage({1, 0, 0});
    EXPECT_NEAR(right.x, 1.0f, 1e-4f) << "turned about its own right axis";
    EXPECT_GT(CubeAngle(), 10.0f);

    // The left click reaches the child, whose return hands "ChildDone" to the parent: back at rest.
    Click({0});
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_EQ(root->FsmEnabled(), "Main");
    EXPECT_EQ(RootState(), "Idle");
    EXPECT_NEAR(CubeAngle(), 0.0f, 1e-3f);

    // The child starts again from its first state the next time.
    Click({1});
    rig.Frames(1);
    EXPECT_EQ(ChildState(), "Tumble");
}

TEST_F(FSMDemoControllerTest, ButtonsReleasedInOneFrameSendLeftThenMiddleThenRight) {
    // Left first: Idle -> Spin, then right: Spin -> Child. Right first would have sent the left click on
    // to the child and come back.
    Click({1, 0});
    EXPECT_EQ(RootState(), "Child");
    EXPECT_TRUE(child->IsEnabled());
}

}  // namespace
