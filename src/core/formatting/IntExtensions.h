#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/formatting/TimeExtensionsUtil.h"
#include "platform/localization/CultureInfo.h"
#include "platform/localization/Localization.h"

namespace core {

// Number and duration texts of integers. Durations are in seconds.
class IntExtensions {
  public:
    // Writes one unit's piece into the text; answers whether the piece counts toward maxTimeUnits.
    using TimeCallback = std::function<bool(std::string& text, int quantity, TIME_UNIT unit)>;

    // The integer in the platform's current culture ("N0": groups, no decimals).
    static std::string ToDotSeparated(const platform::Localization& localization, int value,
                                      std::string_view format = "N0");
    // Blank-separated groups whatever the language: 1234567 gives "1 234 567".
    static std::string ToSpaceSeparated(int value, std::string_view format = "#,0");

    // Culture-independent numbers with a single blank (U+0020) between groups and "." for decimals.
    static const platform::NumberFormatInfo& SpaceSeparatedFormat();
    // The culture of the device language: the first culture whose English name is the language's name gives
    // its language's default specific culture ("English" gives en-US); otherwise the current culture.
    static const platform::CultureInfo& GetCurrentCultureInfo(const platform::Localization& localization);

    // Clock text: every unit from highest down to lowest, the first unpadded, the rest ":" and two digits.
    // The highest unit is not capped: 3725 gives "62:05", with highest HOUR "1:02:05".
    static std::string ToCronometer(int seconds, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                    TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
    // "1h 2m 5s": non-zero units with their short words, at most maxTimeUnits of them (all when negative);
    // a value of no whole unit writes the lowest unit ("0s").
    static std::string ToShortReadableTime(const platform::Localization& localization, int seconds,
                                           int maxTimeUnits = -1,
                                           TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                           TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
    // As the short form with a blank and the singular or plural long word per piece.
    static std::string ToLongReadableTime(const platform::Localization& localization, int seconds,
                                          int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                          TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);

    // Splits `value` into units from highest down to lowest (truncating division); stops once maxTimeUnits
    // (when 0 or more) pieces counted. Units outside SECOND..DAY are left out.
    static std::string ProcessTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                   TIME_UNIT highestTimeUnit, const TimeCallback& callback);
};

}  // namespace core
