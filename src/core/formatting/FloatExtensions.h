#pragma once

#include <string>
#include <string_view>

#include "core/formatting/TimeExtensionsUtil.h"
#include "platform/localization/Localization.h"

namespace core {

// Number and duration texts of floats. Durations are seconds, floored to whole seconds first
// (59.9 reads as 59, -0.5 as -1).
class FloatExtensions {
  public:
    // In the platform's current culture.
    static std::string ToDotSeparated(const platform::Localization& localization, float value,
                                      std::string_view format = "N2");
    static std::string ToSpaceSeparated(float value, std::string_view format = "#,0.00");

    static std::string ToCronometer(float seconds, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                    TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
    static std::string ToShortReadableTime(const platform::Localization& localization, float seconds,
                                           int maxTimeUnits = -1,
                                           TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                           TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
    static std::string ToLongReadableTime(const platform::Localization& localization, float seconds,
                                          int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                          TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);

    // The largest integer not above `seconds`, held to the int range (NaN reads as 0).
    static int FloorToInt(double seconds);
};

}  // namespace core
