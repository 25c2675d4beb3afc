#pragma once

#include "platform/values/Vector.h"

namespace platform {

// Unit rotation; Euler angles in degrees applied z, then x, then y (the engine's convention).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotates v
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quaternion&) const = default;
};

}  // namespace platform
