#pragma once

#include "platform/values/Vector.h"

namespace platform {

// The points p with Dot(normal, p) == distance; the ground is {Up, 0}.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    // Through `point`, facing along the unit `normal`.
    static constexpr Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        return {normal, Vector3::Dot(normal, point)};
    }
    // Positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) - distance; }
};

}  // namespace platform
