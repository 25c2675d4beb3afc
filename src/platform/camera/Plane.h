#pragma once

#include "platform/values/Vector.h"

namespace platform {

// The points p with Dot(normal, p) == distance; the ground is {Up, 0}.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;
};

}  // namespace platform
