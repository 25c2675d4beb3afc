#pragma once

#include <string>
#include <string_view>

#include "platform/localization/CultureInfo.h"

namespace core {

// Numeric format strings for display texts.
//
// Standard forms: "N<d>" (group separators, d decimals; culture's default decimals without d) and
// "F<d>" (no groups). d is digits only ("N-1" is no standard format) and at most 100 decimals are shown.
// Custom patterns of '#', '0', ',' and '.': '0' is a required digit, '#' an optional one, a ',' between
// integer placeholders turns on grouping, the placeholders after '.' fix the decimals
// ("#,0.00", "#,0", "#0", "00"); other characters around the number are copied. Anything else formats as
// "N<culture default>".
//
// Rounding is decimal, half away from zero at the last shown digit, applied to the shortest text that reads
// back to the same value in its own precision: 1.5 with "N0" gives 2, 2.5 gives 3, -0.125 with "N2" gives
// -0.13, and a float 2.675f shows 2.68. A result that rounds to zero carries no sign.
class NumberFormatting {
  public:
    static std::string Format(double value, std::string_view format, const platform::NumberFormatInfo& info);
    static std::string Format(float value, std::string_view format, const platform::NumberFormatInfo& info);
    static std::string Format(int value, std::string_view format, const platform::NumberFormatInfo& info);
};

}  // namespace core
