/*
 * Blends numbers, vectors, colours and rotations between two values, and measures the angle
 * between rotations. Colours go channel by channel through the float overload, while rotations are
 * turned along an arc at constant angular speed, or blended linearly when almost equal.
 */
#include "platform/tween/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    // Too short to hold a direction; dividing would blow up or give NaN.
    if (length < 1e-6f) return Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

// At t = 1 the end value itself: a + (b - a) may round off b.
float Interpolate(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

int Interpolate(int a, int b, float t) {
    // The difference is taken in double so that distant ints cannot overflow. Halves round away
    // from zero: 0 to 5 at 0.5 gives 3.
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}

Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

Vector3 Interpolate(Vector3 a, Vector3 b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // q and -q are the same rotation, so negating b selects the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly parallel inputs leave almost nothing of b perpendicular to a, so normalizing that
    // remainder below would be unstable.
    if (dot > 0.9995f) {
        return Normalized({Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t),
                           Interpolate(a.w, b.w, t)});
    }
    const float theta = std::acos(std::clamp(dot, -1.0f, 1.0f)) * t;
    const Quaternion relative =
        Normalized({b.x - a.x * dot, b.y - a.y * dot, b.z - a.z * dot, b.w - a.w * dot});
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return Normalized({a.x * c + relative.x * s, a.y * c + relative.y * s, a.z * c + relative.z * s,
                       a.w * c + relative.w * s});
}

float AngleBetween(Quaternion a, Quaternion b) {
    // The cap keeps rounding from pushing the acos argument above 1.
    const float dot = std::min(1.0f, std::fabs(Dot(Normalized(a), Normalized(b))));
    return 2.0f * std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace platform::tween
