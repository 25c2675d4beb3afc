/*
 * Maps a time fraction to an eased fraction through one switch in Evaluate. Polynomial, sine,
 * exponential, circular and back curves are computed in place, while the elastic, bounce and flash
 * curves go to helpers above it. The functions keep no state, so a result depends on the arguments
 * alone. The in-out curves are built from two halves that meet at 0.5, so a constant changed in
 * one half needs its counterpart changed too.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas with the same steepness, each shifted to its own centre and lifted so that
// neighbours meet at 1. At u = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 1, and the
// third gives 0.0625 + 0.9375 = 1.
float OutBounce(float u) {
    if (u < 1 / 2.75f) return 7.5625f * u * u;
    if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        return 7.5625f * u * u + 0.75f;
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 2.625f / 2.75f;
    return 7.5625f * u * u + 0.984375f;
}

// Amplitude below 1 is raised to 1, as the equations expect.
float ElasticShift(float& amplitude, float period) {
    // The shift is chosen so that amplitude * sin(shift * 2 pi / period) is 1, which makes the
    // curves land on their end values. An amplitude below 1 has no such shift, as asin(1 /
    // amplitude) would be undefined. The raised amplitude goes back by reference because the
    // callers multiply by it afterwards.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / (2 * kPi) * std::asin(1 / amplitude);
}

float InElastic(float u, float amplitude, float period) {
    // The ends are returned exactly, since the decaying power of two never reaches 0 by itself.
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    if (period <= 0) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    u -= 1;
    return -(amplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
}

float OutElastic(float u, float amplitude, float period) {
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    if (period <= 0) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / period) + 1;
}

float InOutElastic(float u, float amplitude, float period) {
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    if (period <= 0) period = 0.3f * 1.5f;
    const float s = ElasticShift(amplitude, period);
    // Maps u to -1..1 so each half runs its own decay away from the middle, where both formulas
    // give 0.5.
    u = u * 2 - 1;
    if (u < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
    return amplitude * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / period) * 0.5f + 1;
}

float Flash(float u, float flashes) {
    // Splits the time into equal segments: even ones rise from 0 to 1, odd ones fall back. With 3
    // flashes, u = 0.5 scales to 1.5, which is segment 1 at 0.5. An odd count ends at 1 and an
    // even one at 0, so the default overshoot, rounded to 2, finishes at the start value.
    const int count = std::max(1, static_cast<int>(std::lround(flashes)));
    const float scaled = u * static_cast<float>(count);
    // At u = 1 the scaled value equals the count, so the cap keeps it in the last segment instead
    // of opening a new one.
    const int segment = std::min(count - 1, static_cast<int>(scaled));
    const float within = scaled - static_cast<float>(segment);
    return segment % 2 == 0 ? within : 1 - within;
}

}  // namespace

float Evaluate(Ease ease, float u, float overshoot, float period) {
    const float s = overshoot;
    switch (ease) {
        // Unset is evaluated as linear here; no other default is looked up.
        case Ease::Unset:
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1 - std::cos(u * kPi / 2);
        case Ease::OutSine:
            return std::sin(u * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * u) - 1);
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return -u * (u - 2);
        case Ease::InOutQuad:
            return u < 0.5f ? 2 * u * u : -1 + (4 - 2 * u) * u;
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic: {
            const float v = u - 1;
            return v * v * v + 1;
        }
        case Ease::InOutCubic: {
            if (u < 0.5f) return 4 * u * u * u;
            const float v = 2 * u - 2;
            return 0.5f * v * v * v + 1;
        }
        case Ease::InQuart:
            return u * u * u * u;
        case Ease::OutQuart: {
            const float v = u - 1;
            return 1 - v * v * v * v;
        }
        case Ease::InOutQuart: {
            if (u < 0.5f) return 8 * u * u * u * u;
            const float v = u - 1;
            return 1 - 8 * v * v * v * v;
        }
        case Ease::InQuint:
            return u * u * u * u * u;
        case Ease::OutQuint: {
            const float v = u - 1;
            return v * v * v * v * v + 1;
        }
        case Ease::InOutQuint: {
            if (u < 0.5f) return 16 * u * u * u * u * u;
            const float v = 2 * u - 2;
            return 0.5f * v * v * v * v * v + 1;
        }
        case Ease::InExpo:
            // 2^-10 is about 0.001, so without the test the curve would start slightly above 0.
            return u <= 0 ? 0 : std::pow(2.0f, 10 * (u - 1));
        case Ease::OutExpo:
            return u >= 1 ? 1 : 1 - std::pow(2.0f, -10 * u);
        case Ease::InOutExpo:
            if (u <= 0) return 0;
            if (u >= 1) return 1;
            return u < 0.5f ? 0.5f * std::pow(2.0f, 20 * u - 10) : 1 - 0.5f * std::pow(2.0f, -20 * u + 10);
        case Ease::InCirc:
            // The max keeps the square root real when u goes slightly past the unit range.
            return 1 - std::sqrt(std::max(0.0f, 1 - u * u));
        case Ease::OutCirc: {
            const float v = u - 1;
            return std::sqrt(std::max(0.0f, 1 - v * v));
        }
        case Ease::InOutCirc: {
            if (u < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * u * u)));
            const float v = 2 * u - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - v * v)) + 1);
        }
        case Ease::InElastic:
            return InElastic(u, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(u, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(u, overshoot, period);
        case Ease::InBack:
            // Dips below 0 before rising: with the default overshoot, u = 0.5 gives 0.25 *
            // (1.35079 - 1.70158), about -0.088.
            return u * u * ((s + 1) * u - s);
        case Ease::OutBack: {
            const float v = u - 1;
            return 1 + v * v * ((s + 1) * v + s);
        }
        case Ease::InOutBack: {
            const float t = s * 1.525f;
            if (u < 0.5f) {
                const float v = 2 * u;
                return 0.5f * (v * v * ((t + 1) * v - t));
            }
            const float v = 2 * u - 2;
            return 0.5f * (v * v * ((t + 1) * v + t) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - u);
        case Ease::OutBounce:
            return OutBounce(u);
        case Ease::InOutBounce:
            // Each half plays a full bounce at double speed and half height. At u = 0.25 the first
            // half gives 0.5 * (1 - OutBounce(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
            return u < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * u)) : 0.5f * OutBounce(2 * u - 1) + 0.5f;
        case Ease::Flash:
            return Flash(u, overshoot);
    }
    // Reached only by a value that matches no enumerator.
    return u;
}

}  // namespace platform::tween
