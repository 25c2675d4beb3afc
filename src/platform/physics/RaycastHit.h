#pragma once

#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace platform::physics {

class Collider;

// Where a ray first entered a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

}  // namespace platform::physics
