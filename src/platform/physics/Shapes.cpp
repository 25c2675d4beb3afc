/*
 * Answers geometric questions about spheres and oriented boxes: enclosing bounds, overlap, nearest
 * point and ray entry. The public functions at the end look at which alternative the Shape holds
 * and pass the work to a helper for that kind or pair. The box helpers work in the box's own
 * coordinates, reached by dot products with its axes, which holds only while those axes are unit
 * length and perpendicular. No state is kept between calls.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::physics {

namespace {

// Serves both as slack in BoxBox and as the limit below which RayBox takes a ray as parallel to a
// face.
constexpr float kEpsilon = 1e-6f;

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The point in box coordinates (along its axes, from its centre).
Vector3 ToBox(const OrientedBox& box, Vector3 point) {
    const Vector3 d = point - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

Vector3 FromBox(const OrientedBox& box, Vector3 local) {
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// Clamps each box coordinate on its own: with half extents (1, 2, 3) the local point (4, -5, 0)
// becomes (1, -2, 0). Half extents must not be negative, as std::clamp needs its low bound no
// higher than its high one.
Vector3 ClosestOnBox(const OrientedBox& box, Vector3 point) {
    const Vector3 local = ToBox(box, point);
    const Vector3 clamped{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                          std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y),
                          std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z)};
    return FromBox(box, clamped);
}

bool SphereSphere(const Sphere& a, const Sphere& b) {
    const Vector3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    // Squared lengths spare a square root, and <= lets touching count: radii 1 and 2 with centres
    // 3 apart give 9 <= 9.
    return Vector3::Dot(d, d) <= reach * reach;
}

bool SphereBox(const Sphere& sphere, const OrientedBox& box) {
    const Vector3 d = ClosestOnBox(box, sphere.center) - sphere.center;
    return Vector3::Dot(d, d) <= sphere.radius * sphere.radius;
}

// Separating-axis test over the 15 candidate axes of two boxes.
bool BoxBox(const OrientedBox& a, const OrientedBox& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of a and axis j of b, so the matrix expresses b's axes in
            // a's frame.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // The epsilon keeps near-parallel edge pairs from producing a false separating axis.
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    // Face axes of a: rb is how far b reaches along axis i. A centre offset beyond both reaches
    // proves a gap, so one such axis settles the answer.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The offset is held in a's frame, so it is turned onto b's axis j before comparing.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    // Edge axes, each the cross product of axis i of a and axis j of b. Its part along i is zero,
    // which leaves only the i1 and i2 terms. The products are not normalised; both sides of the
    // comparison carry the same factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb) return false;
        }
    }
    return true;
}

std::optional<float> RaySphere(const Sphere& sphere, const Ray& ray, float maxDistance) {
    // With a unit direction the result and maxDistance are world lengths, whatever the length of
    // ray.direction. For a unit sphere at the origin and a ray from (0, 0, -5) along +z, c is 24,
    // b is -5, the discriminant 1 and the distance 4.
    const Vector3 direction = ray.direction.Normalized();
    const Vector3 m = ray.origin - sphere.center;
    const float c = Vector3::Dot(m, m) - sphere.radius * sphere.radius;
    // A start exactly on the surface gives c = 0 and counts as inside too.
    if (c <= 0) return std::nullopt;  // starts inside
    const float b = Vector3::Dot(m, direction);
    if (b > 0) return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the entry; it is positive here because c > 0 and b <= 0.
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

std::optional<float> RayBox(const OrientedBox& box, const Ray& ray, float maxDistance) {
    const Vector3 origin = ToBox(box, ray.origin);
    const Vector3 worldDirection = ray.direction.Normalized();
    const Vector3 direction{Vector3::Dot(worldDirection, box.axes[0]),
                            Vector3::Dot(worldDirection, box.axes[1]),
                            Vector3::Dot(worldDirection, box.axes[2])};
    // Slab method: the ray is in the box where its intervals for the three axes all overlap.
    // Starting enter at 0 rejects a box behind the origin, whose exit is negative.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Component(origin, axis);
        const float dir = Component(direction, axis);
        const float half = Component(box.halfExtents, axis);
        if (o < -half || o > half) inside = false;
        // A parallel ray never crosses these two faces, so it misses if it starts outside them;
        // otherwise the axis sets no limit, and the division below is avoided.
        if (std::fabs(dir) < kEpsilon) {
            if (o < -half || o > half) return std::nullopt;
            continue;
        }
        float t1 = (-half - o) / dir;
        float t2 = (half - o) / dir;
        // A negative direction meets the +half face first. For half 1, o = 5 and dir = -1, t1 = 6
        // and t2 = 4 swap, so the ray enters at 4.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (inside || enter > maxDistance) return std::nullopt;
    return enter;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        const Vector3 r{sphere->radius, sphere->radius, sphere->radius};
        return {sphere->center - r, sphere->center + r};
    }
    const auto& box = std::get<OrientedBox>(shape);
    // Along a world axis the box reaches the sum of its half sizes, each times that axis
    // component's absolute value. A cube of half size 1 turned 45 degrees about y reaches about
    // 1.414 in x and z.
    Vector3 reach;
    for (int i = 0; i < 3; ++i) {
        const float half = Component(box.halfExtents, i);
        reach += Vector3{std::fabs(box.axes[i].x), std::fabs(box.axes[i].y), std::fabs(box.axes[i].z)} * half;
    }
    return {box.center - reach, box.center + reach};
}

bool Overlap(const Shape& a, const Shape& b) {
    const auto* sphereA = std::get_if<Sphere>(&a);
    const auto* sphereB = std::get_if<Sphere>(&b);
    if (sphereA && sphereB) return SphereSphere(*sphereA, *sphereB);
    if (sphereA) return SphereBox(*sphereA, std::get<OrientedBox>(b));
    // Overlap is symmetric, so the box-sphere order reuses SphereBox with the arguments swapped.
    if (sphereB) return SphereBox(*sphereB, std::get<OrientedBox>(a));
    return BoxBox(std::get<OrientedBox>(a), std::get<OrientedBox>(b));
}

Vector3 ClosestPoint(const Shape& shape, Vector3 point) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        const Vector3 d = point - sphere->center;
        if (d.Magnitude() <= sphere->radius) return point;
        return sphere->center + d.Normalized() * sphere->radius;
    }
    return ClosestOnBox(std::get<OrientedBox>(shape), point);
}

std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    if (const auto* sphere = std::get_if<Sphere>(&shape)) return RaySphere(*sphere, ray, maxDistance);
    return RayBox(std::get<OrientedBox>(shape), ray, maxDistance);
}

}  // namespace platform::physics
