#pragma once

#include <array>

#include "platform/camera/Plane.h"
#include "platform/camera/Ray.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {

// A camera stand-in: pose, projection and screen size, and the conversions between world, viewport
// (0..1 from the bottom left) and screen points (pixels from the bottom left). Screen and viewport points
// carry the depth along the camera's forward axis in z.
class Camera {
  public:
    Vector3 position;
    Quaternion rotation;         // looks along rotation x (0, 0, 1)
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;  // rays start on this plane
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units (orthographic)
    int pixelWidth = 1920;
    int pixelHeight = 1080;

    float aspect() const;
    Vector3 forward() const { return rotation * Vector3::Forward(); }
    Vector3 right() const { return rotation * Vector3::Right(); }
    Vector3 up() const { return rotation * Vector3::Up(); }

    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // The pixel at the screen centre (integer halves of the size), at depth 0.
    Vector3 ScreenCenter() const {
        return {static_cast<float>(pixelWidth / 2), static_cast<float>(pixelHeight / 2), 0};
    }

    // The four side planes of the view volume, in the order left, right, bottom, top, with their normals
    // pointing into the view: a point is inside the sides when every plane gives it a positive distance.
    std::array<Plane, 4> SidePlanes() const;

  private:
    Vector3 ScreenToViewport(Vector3 screenPoint) const;
    // Half extents of the view at depth 1 (perspective) or at any depth (orthographic).
    float HalfHeight() const;
};

}  // namespace platform
