#pragma once

#include "platform/values/Vector.h"

namespace platform {

// Four floats, as shaders read vector values.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // (x, y, z, 0), as a point or direction is handed to a shader.
    constexpr explicit Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}

    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace platform
