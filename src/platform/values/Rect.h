#pragma once

#include <algorithm>

#include "platform/values/Vector.h"

namespace platform {

// An axis-aligned rectangle: lower-left corner and size (y grows upwards, as screen points do).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    // The rectangle spanned by two corners in any order.
    static constexpr Rect FromCorners(Vector2 a, Vector2 b) {
        const float minX = std::min(a.x, b.x);
        const float minY = std::min(a.y, b.y);
        return {minX, minY, std::max(a.x, b.x) - minX, std::max(a.y, b.y) - minY};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
