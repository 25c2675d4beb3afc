/*
 * Checks rotation and direction arithmetic against known results. LookRotation has to give a unit
 * quaternion that carries forward onto the normalised direction without rolling, and the Angle
 * functions have to answer in degrees. Both tests walk a table of inputs in a loop, then check
 * single vectors around the length below which a vector no longer counts as having a direction.
 */
#include <gtest/gtest.h>

#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    const Vector3 directions[] = {{0, 0, 1},   {1, 0, 0},    {0, 0, -1}, {-1, 0, 0}, {1, 0, 1},
                                  {-3, 0, -1}, {1, 2, 0.5f}, {0, 1, 0},  {0, -1, 0}, {0.2f, 0, -5}};
    for (const Vector3 direction : directions) {
        // A failure inside ExpectNear is reported at the helper's own lines, so this trace is what
        // tells which direction was being tried.
        SCOPED_TRACE(testing::Message() << direction.x << "," << direction.y << "," << direction.z);
        const Quaternion look = Quaternion::LookRotation(direction);
        EXPECT_NEAR(Quaternion::Dot(look, look), 1.0f, 1e-5f);
        ExpectNear(look * Vector3::Forward(), direction.Normalized());
        // Right stays level whenever the direction is not vertical.
        if (direction.x != 0 || direction.z != 0) {
            EXPECT_NEAR((look * Vector3::Right()).y, 0.0f, 1e-5f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
    // A length of 1e-6 is treated like the zero vector: there is no direction to turn to, so the
    // result is exactly the identity.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0.000001f}), Quaternion::Identity());
}

TEST(QuaternionTest, AnglesBetweenRotationsAndDirections) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float degrees;
    };
    const Case cases[] = {
        {Quaternion::Identity(), Quaternion::Identity(), 0},
        {Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, -30, 0), 60},
        {Quaternion::Identity(), Quaternion::Euler(0, 180, 0), 180},
        // q and -q are the same rotation.
        {Quaternion::Euler(0, 90, 0), Quaternion{0, -0.70710678f, 0, -0.70710678f}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-2f);

    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180, 1e-4f);
    EXPECT_EQ(Vector3::Angle({1, 0, 0}, {0.000001f, 0, 0}), 0);
    // The cut-off lies between this length and the next one: 5e-6 collapses to zero, 2e-5 still
    // becomes a full unit vector.
    EXPECT_EQ((Vector3{0.000005f, 0, 0}.Normalized()), Vector3::Zero());
    EXPECT_EQ((Vector3{0, 0.00002f, 0}.Normalized()), Vector3::Up());
}

}  // namespace
}  // namespace platform
