/*
 * Checks how a Transform combines its local values with its parent's, and how setting a world
 * value is turned back into a local one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/objects/Transform.h"

namespace platform {
namespace {

// Rotations leave small float errors, so exact equality would fail for values such as those turned
// by 90 degrees.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    Engine engine;
    auto parent = engine.world().CreateGameObject("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    auto child = engine.world().CreateGameObject("Child", parent);
    child->transform().SetLocalPosition({0, 0, 1});

    // Forward (z) turned 90 degrees about y points along x; the parent's scale doubles the offset.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});

    child->transform().SetPosition({10, 4, 0});
    // The world offset (0, 4, 0) lies on the turning axis, so only the scale matters: 4 / 2 = 2.
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
    child->transform().SetRotation(Quaternion::Identity());
    const Quaternion world = child->transform().rotation();
    // A quaternion and its negative are the same rotation, so w may be 1 or -1; the square accepts
    // both.
    EXPECT_NEAR(world.w * world.w, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace platform
