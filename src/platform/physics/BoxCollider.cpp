/*
 * Places the box in world space from its local center and size and the transform's world frame.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/objects/Transform.h"

namespace platform::physics {

Shape BoxCollider::worldShape() const {
    const Transform* own = transform();
    // Absolute values keep the half extents from going negative: size 2 under scale -3 gives 1
    // here and 3 after scaling.
    const Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
    if (!own) return OrientedBox{center, {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, half};
    const Transform::WorldFrame placed = own->World();
    const Quaternion rotation = placed.rotation;
    const Vector3 scale = placed.scale;
    return OrientedBox{placed.Apply(center),
                       {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()},
                       Vector3::Scale(half, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)})};
}

}  // namespace platform::physics
