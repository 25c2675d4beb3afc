/*
 * Converts colours to and from hex text and measures how far apart two colours are. Distance
 * compares RGB channels directly, while ColorDistance takes both colours through RGBToXYZ and
 * XYZToCIE_LAB first. Alpha counts in neither, and no function keeps state.
 */
#include "core/colors/Tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace core {

namespace {

std::optional<std::uint8_t> HexByte(std::string_view pair) {
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // from_chars stops at the first non-hex character without an error, so the end check is what
    // rejects a pair such as "1G".
    if (ec != std::errc() || ptr != pair.data() + pair.size()) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The two branches meet at the threshold, both giving about 0.2069, so the curve has no visible
// jump.
double LabF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

}  // namespace

std::optional<platform::Color> Tools::HexToRGB(std::string_view hex) {
    // Characters after the sixth are ignored, so "FF8000CC" reads like "FF8000"; a leading '#'
    // fails in the first pair.
    if (hex.size() < 6) return std::nullopt;
    const auto r = HexByte(hex.substr(0, 2));
    const auto g = HexByte(hex.substr(2, 2));
    const auto b = HexByte(hex.substr(4, 2));
    if (!r || !g || !b) return std::nullopt;
    return platform::Color{*r / 255.0f, *g / 255.0f, *b / 255.0f, 1.0f};
}

std::string Tools::ColorToHex(const platform::Color32& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const std::uint8_t channel : {color.r, color.g, color.b}) {
        // High half first: 165 (0xA5) becomes "A5".
        out += digits[channel >> 4];
        out += digits[channel & 0x0F];
    }
    return out;
}

int Tools::Distance(const platform::Color& a, const platform::Color& b) {
    // Each channel is truncated before summing: a difference of 0.5 counts 127, and black to white
    // gives 765.
    const auto part = [](float x, float y) { return static_cast<int>(std::fabs(x - y) * 255.0f); };
    return part(a.r, b.r) + part(a.g, b.g) + part(a.b, b.b);
}

platform::Vector3 Tools::RGBToXYZ(const platform::Color& color) {
    const double r = Linear(color.r) * 100;
    const double g = Linear(color.g) * 100;
    const double b = Linear(color.b) * 100;
    return {static_cast<float>(0.4124 * r + 0.3576 * g + 0.1805 * b),
            static_cast<float>(0.2126 * r + 0.7152 * g + 0.0722 * b),
            static_cast<float>(0.0193 * r + 0.1192 * g + 0.9505 * b)};
}

Tools::CIE_LAB Tools::XYZToCIE_LAB(const platform::Vector3& xyz) {
    const double fx = LabF(xyz.x);
    const double fy = LabF(xyz.y);
    const double fz = LabF(xyz.z);
    return {static_cast<float>(116 * fy - 16), static_cast<float>(500 * (fx - fy)),
            static_cast<float>(200 * (fy - fz))};
}

float Tools::ColorDistance(const platform::Color& a, const platform::Color& b) {
    const CIE_LAB one = XYZToCIE_LAB(RGBToXYZ(a));
    const CIE_LAB two = XYZToCIE_LAB(RGBToXYZ(b));
    const double c1 = std::sqrt(double(one.A) * one.A + double(one.B) * one.B);
    const double c2 = std::sqrt(double(two.A) * two.A + double(two.B) * two.B);
    const double dL = double(one.L) - two.L;
    const double dC = c2 - c1;
    const double dA = double(one.A) - two.A;
    const double dB = double(one.B) - two.B;
    const double dE = std::sqrt(dL * dL + dA * dA + dB * dB);
    double dH = 0;
    if (std::sqrt(dE) > std::sqrt(std::fabs(dL)) + std::sqrt(std::fabs(dC))) {
        // The squared distance less its lightness and chroma parts leaves the hue part; rounding
        // can push that just below zero, where the root would be NaN.
        dH = std::sqrt(std::max(0.0, dE * dE - dL * dL - dC * dC));
    }
    // Both weights use the first colour's chroma only, so swapping the arguments can change the
    // result.
    const double sc = 1 + 0.045 * c1;
    const double sh = 1 + 0.015 * c1;
    return static_cast<float>(std::sqrt(dL * dL + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh)));
}

}  // namespace core
