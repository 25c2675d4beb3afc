/*
 * Runs the walk job by hand on one segment and one transform, without a controller or a system.
 * The job takes a pointer to the segments and a time, and Execute places the transform by the
 * segment at the given index. The tests cover straight segments in and outside their time span, a
 * slot not in use, and a curve with its facing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/walk/UnitWalkJob.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"

namespace modules::walk {
namespace {

using platform::Vector3;

// Gives a segment of 4 units along x, so each quarter of the duration is worth 1 unit: with start
// 2 and duration 4, time 3 is (3 - 2) / 4 = 0.25 of the way, at x = 1.
UnitWalkSegment Straight(double start, double duration) {
    UnitWalkSegment s;
    s.inUse = 1;
    s.StartTime = start;
    s.Start = {0, 0, 0};
    s.End = {4, 0, 0};
    s.Displacement = s.End - s.Start;
    s.MaxTimeToReachEnd = duration;
    s.EndTime = start + duration;
    return s;
}

TEST(UnitWalkJobTest, StraightSegmentsPlaceTheWalkerByTheClock) {
    struct Case {
        const char* name;
        UnitWalkSegment segment;
        double time;
        Vector3 expected;
    };
    // A progress cannot be worked out from a duration of zero or NaN. Both must leave the walker
    // at the segment's start instead of passing NaN on to its position.
    UnitWalkSegment noDuration = Straight(1, 0);
    UnitWalkSegment notANumber = Straight(1, std::numeric_limits<double>::quiet_NaN());
    const Case cases[] = {
        {"before the start", Straight(2, 4), 1, {0, 0, 0}},
        {"at the start", Straight(2, 4), 2, {0, 0, 0}},
        {"a quarter in", Straight(2, 4), 3, {1, 0, 0}},
        {"at the end", Straight(2, 4), 6, {4, 0, 0}},
        {"after the end", Straight(2, 4), 9, {4, 0, 0}},
        {"without a duration", noDuration, 5, {0, 0, 0}},
        {"with a duration that is not a number", notANumber, 5, {0, 0, 0}},
    };
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("Walker");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.segment.GetPositionAt(c.time), c.expected);
        // Starting away from the segment proves that Execute wrote the position, also where
        // (0,0,0) is expected.
        object->transform().SetPosition({9, 9, 9});
        const UnitWalkJob job{&c.segment, c.time};
        job.Execute(0, object->transform());
        EXPECT_EQ(object->transform().position(), c.expected);
        EXPECT_EQ(object->transform().rotation(), platform::Quaternion::Identity());
    }
}

TEST(UnitWalkJobTest, AnUnusedSlotLeavesTheTransformAlone) {
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("Walker");
    object->transform().SetPosition({9, 9, 9});
    UnitWalkSegment unused = Straight(0, 4);
    // With the flag set, time 2 of 4 would put the walker at (2,0,0).
    unused.inUse = 0;
    const UnitWalkJob job{&unused, 2};
    job.Execute(0, object->transform());
    EXPECT_EQ(object->transform().position(), (Vector3{9, 9, 9}));
}

TEST(UnitWalkJobTest, CurvesFollowTheQuadraticAndFaceAlongIt) {
    UnitWalkSegment curve = Straight(0, 2);
    curve.isCurve = 1;
    curve.Start = {0, 0, 0};
    curve.curvePivotPoint = {2, 0, 0};
    // Halfway, x is 0.5 * 2 + 0.25 * 2 = 1.5 and z is 0.25 * 2 = 0.5. The facing follows the
    // tangent, which turns from +x through 45 degrees to +z.
    curve.End = {2, 0, 2};
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("Walker");
    struct Case {
        double time;
        Vector3 position;
        Vector3 facing;
    };
    for (const Case c :
         {Case{0.0, {0, 0, 0}, {1, 0, 0}}, Case{1.0, {1.5f, 0, 0.5f}, Vector3{1, 0, 1}.Normalized()},
          Case{1.999999, {2, 0, 2}, {0, 0, 1}}}) {
        SCOPED_TRACE(c.time);
        const UnitWalkJob job{&curve, c.time};
        job.Execute(0, object->transform());
        const Vector3 at = object->transform().position();
        // Turning the forward vector by the rotation gives a direction that can be compared by its
        // components.
        const Vector3 facing = object->transform().rotation() * Vector3::Forward();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.z, c.position.z, 1e-4f);
        EXPECT_NEAR(facing.x, c.facing.x, 1e-4f);
        EXPECT_NEAR(facing.z, c.facing.z, 1e-4f);
    }
}

}  // namespace
}  // namespace modules::walk
