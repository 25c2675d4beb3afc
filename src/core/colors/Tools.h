#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace core {

// Colour arithmetic. Colours are r, g, b, a floats in 0..1.
class Tools {
  public:
    struct CIE_LAB {
        float L = 0;
        float A = 0;
        float B = 0;
    };

    // Characters 0-1, 2-3 and 4-5 as hexadecimal bytes (either case), alpha 1. No "#". None when the text is
    // shorter or not hexadecimal.
    static std::optional<platform::Color> HexToRGB(std::string_view hex);
    // "RRGGBB" in upper case, no alpha.
    static std::string ColorToHex(const platform::Color32& color);
    // The sum over r, g, b of the whole part of |a - b| x 255 (0 to 765).
    static int Distance(const platform::Color& a, const platform::Color& b);
    // sRGB-linearised channels x 100, then the sRGB matrix.
    static platform::Vector3 RGBToXYZ(const platform::Color& color);
    // CIE L*a*b* of X, Y, Z as they come from RGBToXYZ (no division by a reference white).
    static CIE_LAB XYZToCIE_LAB(const platform::Vector3& xyz);
    // The CIE94 difference with the graphic-arts weights.
    static float ColorDistance(const platform::Color& a, const platform::Color& b);
    // Only the editor has such a prefix key; there is none here.
    static bool IsEditorInputPrefixPressed() { return false; }
};

}  // namespace core
