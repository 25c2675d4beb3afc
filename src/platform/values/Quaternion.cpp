/*
 * Builds unit quaternions from an axis and angle, from Euler angles or from a viewing direction,
 * and measures the turn between two of them. AngleAxis is the base that Euler and the special
 * cases of LookRotation rest on.
 */
#include "platform/values/Quaternion.h"

#include <cmath>
#include <numbers>

namespace platform {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // Half the angle in radians, hence 360 and not 180. The axis must be longer than 0.00001, or
    // it normalises to zero and the result is no unit rotation.
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor turns a vector first, so the factors can't be reordered.
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
           AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) {
        // Looking along `up`: the shortest turn from +z, half a turn about up when f is -z.
        const Vector3 axis = Vector3::Cross(Vector3::Forward(), f);
        if (axis.Magnitude() < 1e-5f) return f.z > 0 ? Identity() : AngleAxis(180, Vector3::Up());
        const float cosine = std::fmax(-1.0f, std::fmin(1.0f, Vector3::Dot(Vector3::Forward(), f)));
        return AngleAxis(std::acos(cosine) * 180.0f / std::numbers::pi_v<float>, axis);
    }
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix has the columns r, u, f.
    const float trace = r.x + u.y + f.z;
    // Each branch divides by a root; taking the trace or else the largest diagonal entry keeps
    // that root well away from zero.
    if (trace > 0) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        return {(u.z - f.y) * s, (f.x - r.z) * s, (r.y - u.x) * s, 0.25f / s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // Turns below about 0.16 degrees read as 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}

}  // namespace platform
