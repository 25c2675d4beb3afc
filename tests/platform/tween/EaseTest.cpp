/*
 * Checks the easing function by value, calling Evaluate directly with no engine or shared state.
 * One test sweeps a range of curves for their two end points, and the other compares chosen curves
 * at chosen fractions with known results, both within 1e-5.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform::tween {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Relies on the order of the enum: the curves from Linear up to, but not including, Flash are
    // visited. Flash cannot join them, since with an overshoot of 2 it ends at 0, as a row of the
    // table below shows.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Flash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << "ease " << e;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << "ease " << e;
    }
}

TEST(EaseTest, CurvesAtChosenFractions) {
    struct Row {
        Ease ease;
        float u;
        float overshoot;
        float expected;
    };
    // The third column depends on the curve: overshoot for the back eases, amplitude for elastic,
    // number of flashes for Flash. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. OutBack at 0.5
    // with 1.7 is 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875. InBounce mirrors OutBounce, 1 - 0.765625
    // = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875.
    const Row rows[] = {
        {Ease::Linear, 0.3f, kDefaultOvershoot, 0.3f},
        {Ease::InQuad, 0.5f, kDefaultOvershoot, 0.25f},
        {Ease::OutQuad, 0.5f, kDefaultOvershoot, 0.75f},
        {Ease::InOutQuad, 0.25f, kDefaultOvershoot, 0.125f},
        {Ease::InOutCubic, 0.25f, kDefaultOvershoot, 0.0625f},
        {Ease::InOutCubic, 0.75f, kDefaultOvershoot, 0.9375f},
        // Back eases leave the range: 1 + (u-1)^2 ((s+1)(u-1) + s) and u^2 ((s+1)u - s).
        {Ease::OutBack, 0.5f, kDefaultOvershoot, 1.0876975f},
        {Ease::InBack, 0.5f, kDefaultOvershoot, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.7f, 1.0875f},
        {Ease::InBack, 0.2f, 1.7f, -0.0464f},
        {Ease::OutBounce, 0.5f, kDefaultOvershoot, 0.765625f},
        {Ease::InBounce, 0.5f, kDefaultOvershoot, 0.234375f},
        {Ease::InSine, 0.5f, kDefaultOvershoot, 0.2928932f},
        {Ease::OutSine, 0.5f, kDefaultOvershoot, 0.7071068f},
        {Ease::InOutSine, 0.25f, kDefaultOvershoot, 0.1464466f},
        {Ease::InCubic, 0.5f, kDefaultOvershoot, 0.125f},
        {Ease::OutCubic, 0.5f, kDefaultOvershoot, 0.875f},
        {Ease::InQuart, 0.5f, kDefaultOvershoot, 0.0625f},
        {Ease::OutQuart, 0.5f, kDefaultOvershoot, 0.9375f},
        {Ease::InOutQuart, 0.25f, kDefaultOvershoot, 0.03125f},
        {Ease::InQuint, 0.5f, kDefaultOvershoot, 0.03125f},
        {Ease::OutQuint, 0.5f, kDefaultOvershoot, 0.96875f},
        {Ease::InOutQuint, 0.25f, kDefaultOvershoot, 0.015625f},
        {Ease::InExpo, 0.5f, kDefaultOvershoot, 0.03125f},
        {Ease::OutExpo, 0.5f, kDefaultOvershoot, 0.96875f},
        {Ease::InOutExpo, 0.25f, kDefaultOvershoot, 0.015625f},
        {Ease::InCirc, 0.5f, kDefaultOvershoot, 0.1339746f},
        {Ease::OutCirc, 0.5f, kDefaultOvershoot, 0.8660254f},
        {Ease::InOutCirc, 0.25f, kDefaultOvershoot, 0.0669873f},
        // Elastic with amplitude 1 and the default period 0.3.
        {Ease::OutElastic, 0.5f, 1, 1.015625f},
        {Ease::InElastic, 0.5f, 1, -0.015625f},
        {Ease::InOutBack, 0.25f, kDefaultOvershoot, -0.0996818f},
        {Ease::InOutBounce, 0.25f, kDefaultOvershoot, 0.1171875f},
        // Two flashes: up to the end in the first half, back in the second.
        {Ease::Flash, 0.25f, 2, 0.5f},
        {Ease::Flash, 0.5f, 2, 1},
        {Ease::Flash, 0.75f, 2, 0.5f},
        {Ease::Flash, 1, 2, 0},
        {Ease::Flash, 1, 1, 1},
    };
    // All rows run in one test, so the message carries the enum number and the fraction to tell
    // which one failed.
    for (const auto& row : rows) {
        EXPECT_NEAR(Evaluate(row.ease, row.u, row.overshoot), row.expected, 1e-5)
            << "ease " << static_cast<int>(row.ease) << " at " << row.u;
    }
}

}  // namespace
}  // namespace platform::tween
