/*
 * Holds colours in two plain forms, floats where 1 is a full channel and bytes where 255 is, with
 * no conversion between them here.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, so Color{} equals Black() and not Clear().
    float a = 1;
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Color32&) const = default;
};

}  // namespace platform
