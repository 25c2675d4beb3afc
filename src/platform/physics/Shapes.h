#pragma once

#include <array>
#include <optional>
#include <variant>

#include "platform/camera/Ray.h"
#include "platform/values/Vector.h"

namespace platform::physics {

// World-space collision shapes and the tests between them.

struct Sphere {
    Vector3 center;
    float radius = 0;
};

// A box turned in space: centre, its three unit axes and the half size along each.
struct OrientedBox {
    Vector3 center;
    std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;
};

using Shape = std::variant<Sphere, OrientedBox>;

// An axis-aligned box enclosing a shape.
struct Bounds {
    Vector3 min;
    Vector3 max;
};

[[nodiscard]] Bounds BoundsOf(const Shape& shape);
// Touching counts as overlapping.
[[nodiscard]] bool Overlap(const Shape& a, const Shape& b);
// The point of the shape nearest to `point` (the point itself when inside).
[[nodiscard]] Vector3 ClosestPoint(const Shape& shape, Vector3 point);
// The distance along the ray to where it enters the shape, within maxDistance; none when it misses or
// starts inside.
[[nodiscard]] std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

}  // namespace platform::physics
