#pragma once

#include <array>
#include <span>

#include "core/maths/CenterToEdgeSequence.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Plane.h"
#include "platform/camera/Ray.h"
#include "platform/values/DateTime.h"
#include "platform/values/Vector.h"

namespace core {

// Geometry, time and game-math helpers. Angles are in degrees.
class MathExtra {
  public:
    // Where the ray meets the horizontal plane at height normal.y x distance. Only the normal's y and the
    // distance are read; a ray parallel to the plane gives non-finite coordinates.
    static platform::Vector3 GetPointInPlane(const platform::Ray& ray, const platform::Plane& plane);
    // The same for the camera's ray through a screen point (pixels).
    static platform::Vector3 GetPointInPlane(const platform::Camera& camera, platform::Vector3 screenPoint,
                                             const platform::Plane& plane);

    // The unsigned angle between `direction` and the camera's right vector, negated when direction.y < 0.
    static float Angle2D(const platform::Camera& camera, platform::Vector3 direction);
    static float Angle2D(const platform::Camera& camera, platform::Vector3 from, platform::Vector3 to);
    // A world point seen by `cameraFrom`, taken back to the world through `cameraTo` at depth 0.
    static platform::Vector3 CameraPos2Camera(const platform::Camera& cameraFrom, platform::Vector3 position,
                                              const platform::Camera& cameraTo);

    // Linear blend of start and end by t (not clamped) lifted by 4h(t - t²): peak h at t = 0.5.
    static platform::Vector3 Parabola(platform::Vector3 start, platform::Vector3 end, float height,
                                      float time);
    // The same lifted by h(t - t²): peak h / 4.
    static platform::Vector3 SemiParabola(platform::Vector3 start, platform::Vector3 end, float height,
                                          float time);
    // Launch angle for reaching `end` at `speed` under vertical gravity `gravity` (signed); 0 and the log
    // line "No Solution" when out of reach.
    static float BallisticPath(platform::Vector3 start, platform::Vector3 end, float speed,
                               float gravity = -9.81f);

    // (end - current) / (end - start), clamped to 0..1; 0 for an empty period.
    static float GetTimeLeftPercentage(platform::DateTime start, platform::DateTime end,
                                       platform::DateTime current);
    // (current - start) / (end - start), clamped to 0..1; 1 for an empty period.
    static float GetTimeLapsedPercentage(platform::DateTime start, platform::DateTime end,
                                         platform::DateTime current);

    // The point of segment AB nearest to `point`.
    static platform::Vector3 PuntoCercanoEnLinea(platform::Vector3 vA, platform::Vector3 vB,
                                                 platform::Vector3 vPoint);
    static int getSortingOrderBase(platform::Vector3 position, float heightSprite);
    static int getSortingOrder(float positionY);
    // Of nuevo - 360, nuevo and nuevo + 360, the one nearest to actual (nuevo on ties).
    static float AnguloMasCercano(float actual, float nuevo);
    // Rating changes [win gain of local, win gain of opponent] summing to 20.
    static std::array<int, 2> EloCalculator(int localRating, int opponentRating);

    // Centroid of a clockwise polygon; the zero vector for a counter-clockwise or degenerate one.
    static platform::Vector2 GetCentroid(std::span<const platform::Vector2> poly);
    // Even-odd rule.
    static bool PolyContainsPoint(std::span<const platform::Vector2> polyPoints, platform::Vector2 p);
    // Crossing of two coplanar, non-parallel lines; false (and the zero vector) otherwise.
    static bool LineToLineIntersection(platform::Vector3 pointA, platform::Vector3 directionA,
                                       platform::Vector3 pointB, platform::Vector3 directionB,
                                       platform::Vector3& intersectionPoint);
    static CenterToEdgeSequence NumbersFromCenterToEdge(int start, int end) { return {start, end}; }
};

}  // namespace core
