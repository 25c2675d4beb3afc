#pragma once

#include "platform/values/Vector.h"

namespace platform {

// A half-line from `origin` along `direction` (unit length when built by a camera).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
