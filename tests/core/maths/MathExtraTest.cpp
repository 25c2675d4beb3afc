/*
 * Pins the results of the MathExtra helpers with small inputs that can be worked out by hand:
 * plane and screen projection, sequences, game formulas, ballistics, time shares, 2D geometry and
 * camera conversion. The helpers are called as static functions, so the tests share no state and
 * can run in any order. Many rows cover the edges, such as empty ranges, periods of zero length,
 * parallel lines or unreachable targets, because callers get an ordinary value back there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/maths/MathExtra.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

using platform::Vector2;
using platform::Vector3;

// Compares each axis on its own, so a failure names the component that is off. The default
// tolerance absorbs float rounding from rotations and projections.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathExtraTest, RayMeetsTheHorizontalPlane) {
    const platform::Plane ground{Vector3::Up(), 0};
    // The ray falls 10 units while moving 10 forward, so it lands at z 10. In the next case the
    // plane lies at height 3: from y 5 the ray drops 2 and moves 4 along x, from 1 to 5.
    ExpectNear(MathExtra::GetPointInPlane(platform::Ray{{0, 10, 0}, {0, -1, 1}}, ground), {0, 0, 10});
    ExpectNear(MathExtra::GetPointInPlane(platform::Ray{{1, 5, 2}, {2, -1, 0}}, {Vector3::Up(), 3}),
               {5, 3, 2});
}

TEST(MathExtraTest, ScreenPointProjectsOntoTheGround) {
    platform::Camera camera;
    camera.position = {2, 10, -10};
    camera.rotation = platform::Quaternion::Euler(45, 0, 0);
    const platform::Plane ground{Vector3::Up(), 0};
    // The centre of the screen looks down 45 degrees: it meets the ground 10 units ahead.
    ExpectNear(MathExtra::GetPointInPlane(camera, {960, 540, 0}, ground), {2, 0, 0});
    // Any pixel lands on the ground where the camera sees it.
    const Vector3 target{-3, 0, 4};
    // A round trip: the target is projected to a pixel and the pixel is cast back onto the ground.
    // It holds only for points that lie on the plane, which is why the target has y 0.
    ExpectNear(MathExtra::GetPointInPlane(camera, camera.WorldToScreenPoint(target), ground), target);
}

TEST(MathExtraTest, NumbersFromCenterToEdgeRunOutwardsWithTheMiddleTwice) {
    // Both ends are inclusive. The middle is the halved sum rounded down, so 0..5 starts at 2, and
    // a start beyond the end gives an empty sequence.
    struct Row {
        int start;
        int end;
        std::vector<int> expected;
    };
    const Row rows[] = {
        {0, 4, {2, 2, 1, 3, 0, 4}},
        {0, 5, {2, 2, 1, 3, 0, 4}},  // 5 never comes: the left side runs out first
        {3, 3, {3, 3}},
        {5, 1, {}},
    };
    for (const auto& row : rows) {
        std::vector<int> out;
        for (const int n : MathExtra::NumbersFromCenterToEdge(row.start, row.end)) out.push_back(n);
        EXPECT_EQ(out, row.expected) << row.start << ".." << row.end;
    }
    // Drains the sequence by hand, since the range loop above never calls Next again after the
    // end.
    auto sequence = MathExtra::NumbersFromCenterToEdge(0, 2);
    while (sequence.Next()) {
    }
    EXPECT_EQ(sequence.Next(), std::nullopt);  // spent for good
}

TEST(MathExtraTest, GameMathFormulas) {
    // The two numbers share 20 points. A lead of 200 gives the stronger side an Elo expectation of
    // about 0.76, so the shares are near 4.8 and 15.2, rounded to 5 and 15, with the smaller one
    // for the higher rating.
    EXPECT_EQ(MathExtra::EloCalculator(1500, 1500), (std::array<int, 2>{10, 10}));
    EXPECT_EQ(MathExtra::EloCalculator(1600, 1400), (std::array<int, 2>{5, 15}));
    EXPECT_EQ(MathExtra::EloCalculator(1400, 1600), (std::array<int, 2>{15, 5}));
    // Returns the second angle shifted by full turns until it is nearest to the first. From 350 to
    // 10 the answer is 370, a turn of 20 degrees instead of 340 the other way.
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(350, 10), 370);
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(10, 350), -10);
    EXPECT_FLOAT_EQ(MathExtra::AnguloMasCercano(90, 100), 100);
    // The order falls by 100 per unit of height from 10000, so lower objects sort in front. The
    // fraction is cut before subtracting: 1.239 gives 123, hence 9877. In the base variant the
    // offset is taken off the height first: 2 minus 0.5 gives 150, hence 9850.
    EXPECT_EQ(MathExtra::getSortingOrder(1.239f), 9877);
    EXPECT_EQ(MathExtra::getSortingOrder(-0.5f), 10050);
    EXPECT_EQ(MathExtra::getSortingOrderBase({0, 2, 0}, 0.5f), 9850);
    ExpectNear(MathExtra::Parabola({0, 0, 0}, {10, 0, 0}, 4, 0.5f), {5, 4, 0});
    ExpectNear(MathExtra::SemiParabola({0, 0, 0}, {10, 0, 0}, 4, 0.5f), {5, 1, 0});
    // The parameter is not clamped. Past the end the curve keeps falling: at 1.5 the height is 4 *
    // 4 * (1.5 - 2.25) = -12.
    ExpectNear(MathExtra::Parabola({0, 0, 0}, {10, 0, 0}, 4, 1.5f), {15, -12, 0});
}

TEST(MathExtraTest, BallisticPathAimsOrReportsNoSolution) {
    // Flat ground, 10 units away at speed 10 with g = -10: the steep solution of sin(2a) = 1 is 45 degrees.
    EXPECT_NEAR(MathExtra::BallisticPath({0, 0, 0}, {10, 0, 0}, 10, -10), -45, 1e-3);
    platform::LogCapture log;
    // At speed 1 with this gravity the farthest flat shot reaches 1 * 1 / 10 = 0.1 units, so a
    // target at 100 has no angle. The result is then 0 and the reason goes to the log.
    EXPECT_EQ(MathExtra::BallisticPath({0, 0, 0}, {100, 0, 0}, 1, -10), 0);
    EXPECT_TRUE(log.Contains("No Solution"));
}

TEST(MathExtraTest, TimePercentagesClampToTheirPeriod) {
    const platform::DateTime start(2026, 1, 1);
    const platform::DateTime end = start.AddHours(4);
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLeftPercentage(start, end, start.AddHours(1)), 0.75f);
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLapsedPercentage(start, end, start.AddHours(1)), 0.25f);
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLeftPercentage(start, end, end.AddHours(1)), 0);
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLapsedPercentage(start, end, start.AddHours(-1)), 0);
    // A period without length would divide by zero. It counts as already over: nothing left,
    // everything lapsed.
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLeftPercentage(start, start, start), 0);
    EXPECT_FLOAT_EQ(MathExtra::GetTimeLapsedPercentage(start, start, start), 1);
}

TEST(MathExtraTest, PointsLinesAndPolygons) {
    ExpectNear(MathExtra::PuntoCercanoEnLinea({0, 0, 0}, {10, 0, 0}, {4, 3, 0}), {4, 0, 0});
    // The result stays on the segment: a point that projects before the start or beyond the end
    // snaps to that end.
    ExpectNear(MathExtra::PuntoCercanoEnLinea({0, 0, 0}, {10, 0, 0}, {-4, 3, 0}), {0, 0, 0});
    ExpectNear(MathExtra::PuntoCercanoEnLinea({0, 0, 0}, {10, 0, 0}, {14, 3, 0}), {10, 0, 0});

    const std::vector<Vector2> clockwise{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    const Vector2 centre = MathExtra::GetCentroid(clockwise);
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 1);
    // The winding matters: the same square listed the other way round gives the zero vector
    // instead of its centre.
    const std::vector<Vector2> counterClockwise(clockwise.rbegin(), clockwise.rend());
    EXPECT_EQ(MathExtra::GetCentroid(counterClockwise), Vector2{});

    EXPECT_TRUE(MathExtra::PolyContainsPoint(clockwise, {1, 1}));
    EXPECT_FALSE(MathExtra::PolyContainsPoint(clockwise, {3, 1}));
    // The vertex at (2, 1) cuts a notch into the top edge. The point (2, 3) lies in that notch,
    // inside the bounding box but outside the shape.
    const std::vector<Vector2> concave{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_FALSE(MathExtra::PolyContainsPoint(concave, {2, 3}));
    EXPECT_TRUE(MathExtra::PolyContainsPoint(concave, {1, 1}));

    Vector3 crossing;
    // Each line is given as a point and a direction, not as two points. The second one runs
    // upwards from (2, -1, 0) and crosses the x axis at x 2.
    EXPECT_TRUE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}, crossing));
    ExpectNear(crossing, {2, 0, 0});
    EXPECT_FALSE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, crossing));
    // These lines are not parallel but pass each other 5 units apart in z, so they never meet. A
    // failed call also overwrites the output with zero, so an earlier crossing does not linger.
    EXPECT_FALSE(MathExtra::LineToLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 5}, {0, 1, 0}, crossing));
    EXPECT_EQ(crossing, Vector3{});
}

TEST(MathExtraTest, Angle2DMeasuresFromTheCameraRight) {
    platform::Camera camera;
    EXPECT_NEAR(MathExtra::Angle2D(camera, {0, 1, 0}), 90, 1e-3);
    EXPECT_NEAR(MathExtra::Angle2D(camera, {0, -1, 0}), -90, 1e-3);
    // With two points the angle is that of the direction from the first to the second, here (-1,
    // 1), which gives 135 degrees.
    EXPECT_NEAR(MathExtra::Angle2D(camera, {1, 1, 0}, {0, 2, 0}), 135, 1e-3);
    EXPECT_EQ(MathExtra::Angle2D(camera, {0, 0, 0}), 0);
}

TEST(MathExtraTest, CameraPos2CameraGoesThroughTheScreen) {
    platform::Camera from;
    from.position = {0, 0, -10};
    platform::Camera to;
    to.orthographic = true;
    to.position = {0, 0, -1};
    // The view centre of one camera is the view centre of the other, at the second's depth 0.
    ExpectNear(MathExtra::CameraPos2Camera(from, {0, 0, 0}, to), {0, 0, -1});
}

}  // namespace
}  // namespace core
