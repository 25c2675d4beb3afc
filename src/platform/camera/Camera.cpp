/*
 * Converts points between world, viewport and screen, and derives view rays and side planes.
 * Viewport space is the hub: screen conversions go through it, while HalfHeight and aspect give
 * the view's extents for both projections. Nothing is cached, so a changed field takes effect at
 * the next call.
 */
#include "platform/camera/Camera.h"

#include <cmath>
#include <numbers>

namespace platform {

float Camera::aspect() const {
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

float Camera::HalfHeight() const {
    if (orthographic) return orthographicSize;
    // A 60 degree field of view gives tan(30 degrees), about 0.577, as half the height at depth 1.
    return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

Vector3 Camera::ScreenToViewport(Vector3 screenPoint) const {
    const float width = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1.0f;
    const float height = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1.0f;
    return {screenPoint.x / width, screenPoint.y / height, screenPoint.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    // Maps 0..1 to -1..1 about the view's centre: 0.75 becomes 0.5, half way to the right edge.
    const float x = (viewportPoint.x * 2 - 1) * HalfHeight() * aspect();
    const float y = (viewportPoint.y * 2 - 1) * HalfHeight();
    if (orthographic) {
        return {position + rotation * Vector3{x, y, nearClipPlane}, forward()};
    }
    const Vector3 local{x, y, 1};
    // Scaling a vector whose z is 1 by the near distance puts the origin on the near plane.
    return {position + rotation * (local * nearClipPlane), (rotation * local).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewport(screenPoint));
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 local = rotation.Inverse() * (worldPoint - position);
    const float scale = orthographic ? 1.0f : local.z;
    // A perspective point at depth 0 has no projection, so the viewport centre is returned instead
    // of dividing by zero.
    if (scale == 0) return {0.5f, 0.5f, local.z};
    const float x = local.x / (scale * HalfHeight() * aspect());
    const float y = local.y / (scale * HalfHeight());
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 viewport = WorldToViewportPoint(worldPoint);
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
            viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float depth = viewportPoint.z;
    // Perspective extents grow with depth, so at depth 0 every viewport point lands on the
    // camera's position.
    const float scale = orthographic ? 1.0f : depth;
    const float x = (viewportPoint.x * 2 - 1) * HalfHeight() * aspect() * scale;
    const float y = (viewportPoint.y * 2 - 1) * HalfHeight() * scale;
    return position + rotation * Vector3{x, y, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewport(screenPoint));
}

std::array<Plane, 4> Camera::SidePlanes() const {
    // Each side through two of its corners at depth 1 and one at depth 2, which serves both projections.
    const Vector3 inside = ViewportToWorldPoint({0.5f, 0.5f, 1});
    const auto side = [&](Vector2 a, Vector2 b) {
        const Vector3 p1 = ViewportToWorldPoint({a.x, a.y, 1});
        const Vector3 p2 = ViewportToWorldPoint({b.x, b.y, 1});
        const Vector3 p3 = ViewportToWorldPoint({a.x, a.y, 2});
        Vector3 normal = Vector3::Cross(p2 - p1, p3 - p1).Normalized();
        // The cross product's sign depends on the order of the corners, so the view's central
        // point decides which way is inward.
        if (Vector3::Dot(normal, inside - p1) < 0) normal = -normal;
        return Plane::FromNormalAndPoint(normal, p1);
    };
    return {side({0, 0}, {0, 1}), side({1, 0}, {1, 1}), side({0, 0}, {1, 0}), side({0, 1}, {1, 1})};
}

}  // namespace platform
