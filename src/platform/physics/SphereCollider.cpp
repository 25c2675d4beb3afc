/*
 * Places the sphere in world space through its object's transform; without one, center and radius
 * are used unchanged as world values.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/Transform.h"

namespace platform::physics {

Shape SphereCollider::worldShape() const {
    const Transform* own = transform();
    if (!own) return Sphere{center, std::fabs(radius)};
    const Transform::WorldFrame placed = own->World();
    const Vector3 scale = placed.scale;
    // Absolute values handle mirrored axes: scale (1, -3, 2) turns radius 0.5 into 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Sphere{placed.Apply(center), std::fabs(radius) * largest};
}

}  // namespace platform::physics
