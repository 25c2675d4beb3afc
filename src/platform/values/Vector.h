/*
 * Plain two- and three-component float vectors with the arithmetic that the rotations, rectangles
 * and smoothing build on. Operations return new values, apart from +=, and equality compares
 * components exactly. Lengths under 0.00001 count as having no direction, a rule that Angle takes
 * over from Normalized.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not caught here and gives infinities or NaN; the same holds for Vector3.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Zero() { return {0, 0}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root where lengths are just compared; compare it with a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector shorter than 0.00001 normalises to zero.
    Vector3 Normalized() const {
        const float m = Magnitude();
        // The threshold avoids dividing by zero or by a length that is mostly rounding error.
        // Callers can test the result against Zero() exactly, as Angle and
        // Quaternion::LookRotation do.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands flips the sign: Cross(Right(), Up()) is Forward(), and Cross(Up(),
    // Right()) points along -z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Degrees between two directions; 0 when either is shorter than 0.00001.
    static float Angle(Vector3 from, Vector3 to);
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
};

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Zero() || b == Zero()) return 0;
    // Rounding can leave the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, Dot(a, b)));
    // Radians to degrees: 57.29578 is 180 / pi, so opposite directions give about 180.
    return std::acos(cosine) * 57.29578f;
}

}  // namespace platform
