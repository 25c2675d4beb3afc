/*
 * Computes planar intersections, angles, arcs, period fractions, sorting numbers, rating changes
 * and polygon tests from the arguments alone, keeping no state between calls. The camera overloads
 * reduce their input to a ray or a direction and hand it to the basic overload. Degenerate input
 * is mostly caught before a division and answered with a fixed value such as zero or the zero
 * vector, so callers can't tell that value from a computed one unless the method also returns a
 * bool.
 */
#include "core/maths/MathExtra.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log/Log.h"

namespace core {

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Clamp01(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

float SquaredMagnitude(Vector3 v) { return Vector3::Dot(v, v); }

}  // namespace

Vector3 MathExtra::GetPointInPlane(const platform::Ray& ray, const platform::Plane& plane) {
    const Vector3 o = ray.origin;
    const Vector3 d = ray.direction;
    // h is the height of the origin above the plane, so the ray parameter is -h / d.y. From (0,
    // 10, 0) along (1, -2, 0) to height 0, h is 10 and x becomes 0 - 10 * 1 / -2 = 5. The
    // parameter's sign is not tested, so a plane behind the origin also yields a point.
    const float h = o.y - plane.normal.y * plane.distance;
    return {o.x - h * d.x / d.y, o.y - h, o.z - h * d.z / d.y};
}

Vector3 MathExtra::GetPointInPlane(const platform::Camera& camera, Vector3 screenPoint,
                                   const platform::Plane& plane) {
    return GetPointInPlane(camera.ScreenPointToRay(screenPoint), plane);
}

float MathExtra::Angle2D(const platform::Camera& camera, Vector3 direction) {
    const Vector3 right = camera.right();
    const float lengths = SquaredMagnitude(direction) * SquaredMagnitude(right);
    float angle = 0;
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN, hence the
        // clamp. Near-zero lengths skip this division and leave the angle at 0.
        const float cosine = std::clamp(Vector3::Dot(direction, right) / std::sqrt(lengths), -1.0f, 1.0f);
        angle = std::acos(cosine) * kRadToDeg;
    }
    return direction.y < 0 ? -angle : angle;
}

float MathExtra::Angle2D(const platform::Camera& camera, Vector3 from, Vector3 to) {
    return Angle2D(camera, to - from);
}

Vector3 MathExtra::CameraPos2Camera(const platform::Camera& cameraFrom, Vector3 position,
                                    const platform::Camera& cameraTo) {
    Vector3 screen = cameraFrom.WorldToScreenPoint(position);
    screen.z = 0;
    return cameraTo.ScreenToWorldPoint(screen);
}

Vector3 MathExtra::Parabola(Vector3 start, Vector3 end, float height, float time) {
    Vector3 point = Vector3::Lerp(start, end, time);
    // The lift is zero at both ends. With height 2 and time 0.25 it is 2 - 0.5 = 1.5; outside 0..1
    // it changes sign and pulls the point the other way.
    point.y += 4 * height * time - 4 * height * time * time;
    return point;
}

Vector3 MathExtra::SemiParabola(Vector3 start, Vector3 end, float height, float time) {
    Vector3 point = Vector3::Lerp(start, end, time);
    point.y += height * time - height * time * time;
    return point;
}

float MathExtra::BallisticPath(Vector3 start, Vector3 end, float speed, float gravity) {
    const float x = std::sqrt((end.x - start.x) * (end.x - start.x) + (end.z - start.z) * (end.z - start.z));
    const float y = end.y - start.y;
    const float v2 = speed * speed;
    const float g = gravity;
    // Discriminant of the quadratic in the tangent of the launch angle; below zero no angle
    // reaches the target.
    const float r = v2 * v2 - g * (g * x * x + 2 * y * v2);
    if (r < 0) {
        platform::Log::Info("No Solution");
        return 0;
    }
    // The plus root picks the steeper of the two solutions, and the angle takes the sign of
    // gravity. With speed 10, gravity 10 and a level target 10 away, r is 0 and the result is
    // atan(100 / 100) = 45.
    return std::atan((v2 + std::sqrt(r)) / (g * x)) * kRadToDeg;
}

float MathExtra::GetTimeLeftPercentage(platform::DateTime start, platform::DateTime end,
                                       platform::DateTime current) {
    const auto total = (end - start).Ticks();
    if (total == 0) return 0;
    return Clamp01(static_cast<double>((end - current).Ticks()) / static_cast<double>(total));
}

float MathExtra::GetTimeLapsedPercentage(platform::DateTime start, platform::DateTime end,
                                         platform::DateTime current) {
    const auto total = (end - start).Ticks();
    // An empty period counts as finished: 1 here and 0 in GetTimeLeftPercentage, so the two still
    // add up to 1.
    if (total == 0) return 1;
    return Clamp01(static_cast<double>((current - start).Ticks()) / static_cast<double>(total));
}

Vector3 MathExtra::PuntoCercanoEnLinea(Vector3 vA, Vector3 vB, Vector3 vPoint) {
    const Vector3 segment = vB - vA;
    const float length = segment.Magnitude();
    // A segment too short to normalise gets a zero unit vector, which makes t 0 and returns vA.
    const Vector3 unit = length > 1e-5f ? segment / length : Vector3{};
    // t is the distance from vA along the segment. For A (0, 0, 0), B (10, 0, 0) and point (3, 4,
    // 0) it is 3, giving (3, 0, 0).
    const float t = Vector3::Dot(vPoint - vA, unit);
    if (t <= 0) return vA;
    if (t >= length) return vB;
    return vA + unit * t;
}

int MathExtra::getSortingOrderBase(Vector3 position, float heightSprite) {
    // Lower positions get larger numbers, in steps of 0.01 units: y 2.5 with heightSprite 0.5
    // gives 10000 - 200 = 9800. The cast truncates toward zero.
    return 10000 - static_cast<int>((position.y - heightSprite) * 100);
}

int MathExtra::getSortingOrder(float positionY) { return 10000 - static_cast<int>(positionY * 100); }

float MathExtra::AnguloMasCercano(float actual, float nuevo) {
    // For actual 350 and nuevo 10 the distances are 340, 700 and 20, so the result is 370. It may
    // lie outside 0..360, and only one turn either way is tried.
    const float distance = std::fabs(nuevo - actual);
    if (std::fabs(nuevo - 360 - actual) < distance) return nuevo - 360;
    if (std::fabs(nuevo + 360 - actual) < distance) return nuevo + 360;
    return nuevo;
}

std::array<int, 2> MathExtra::EloCalculator(int localRating, int opponentRating) {
    const double expected = 1.0 / (1.0 + std::pow(10.0, (opponentRating - localRating) / 400.0));
    std::array<int, 2> change = {static_cast<int>(std::floor(20 * (1 - expected))),
                                 static_cast<int>(std::floor(20 * expected))};
    // Flooring both shares can lose one point, which goes to the higher-rated side, or to the
    // opponent on equal ratings. For 1600 against 1400 the shares 4.8 and 15.2 floor to 4 and 15,
    // and the result is [5, 15].
    if (change[0] + change[1] < 20) {
        if (opponentRating < localRating) {
            ++change[0];
        } else {
            ++change[1];
        }
    }
    return change;
}

Vector2 MathExtra::GetCentroid(std::span<const Vector2> poly) {
    if (poly.empty()) return {};
    float area = 0;
    Vector2 sum;
    // Starting from the last vertex includes the closing edge.
    Vector2 previous = poly.back();
    for (const Vector2 current : poly) {
        const float e = previous.y * current.x - previous.x * current.y;
        area += e;
        sum = sum + (previous + current) * e;
        previous = current;
    }
    // area holds twice the signed area, positive for clockwise order, which is why the divisor
    // below is 3 and not 6. A clockwise unit square gives area 2 and sum (3, 3), hence (0.5, 0.5).
    if (area < 0.0000001f) return {};
    return sum / (3 * area);
}

bool MathExtra::PolyContainsPoint(std::span<const Vector2> polyPoints, Vector2 p) {
    bool inside = false;
    const std::size_t n = polyPoints.size();
    // For an empty span j wraps around, but the loop body never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = polyPoints[i];
        const Vector2 b = polyPoints[j];
        // The half-open ranges count a vertex shared by two edges once and leave out horizontal
        // edges, so b.y - a.y below is never zero.
        const bool crosses = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (crosses && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool MathExtra::LineToLineIntersection(Vector3 pointA, Vector3 directionA, Vector3 pointB, Vector3 directionB,
                                       Vector3& intersectionPoint) {
    const Vector3 c = pointB - pointA;
    const Vector3 n = Vector3::Cross(directionA, directionB);
    const float planarFactor = Vector3::Dot(c, n);
    const float normal2 = SquaredMagnitude(n);
    // The first test checks that the lines share a plane, the second that they are not parallel.
    // The directions are not normalised, so their lengths affect both thresholds.
    if (std::fabs(planarFactor) < 0.0001f && normal2 > 0.0001f) {
        // s counts lengths of directionA and may be negative, as the lines are unbounded. From (0,
        // 0, 0) along (1, 0, 0) and (2, -1, 0) along (0, 1, 0), s is 2.
        const float s = Vector3::Dot(Vector3::Cross(c, directionB), n) / normal2;
        intersectionPoint = pointA + directionA * s;
        return true;
    }
    intersectionPoint = Vector3{};
    return false;
}

}  // namespace core
