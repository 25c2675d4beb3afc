/*
 * Writes floats as numbers through NumberFormatting and as durations through IntExtensions. Each
 * duration method first passes its seconds through FloorToInt, so the unit limits and the texts
 * themselves are handled by the integer versions.
 */
#include "core/formatting/FloatExtensions.h"

#include <cmath>
#include <limits>

#include "core/formatting/IntExtensions.h"
#include "core/formatting/NumberFormatting.h"

namespace core {

std::string FloatExtensions::ToDotSeparated(const platform::Localization& localization, float value,
                                            std::string_view format) {
    return NumberFormatting::Format(value, format, localization.CurrentCulture().numberFormat);
}

std::string FloatExtensions::ToSpaceSeparated(float value, std::string_view format) {
    return NumberFormatting::Format(value, format, IntExtensions::SpaceSeparatedFormat());
}

std::string FloatExtensions::ToCronometer(float seconds, TIME_UNIT lowestTimeUnit,
                                          TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToCronometer(FloorToInt(seconds), lowestTimeUnit, highestTimeUnit);
}

std::string FloatExtensions::ToShortReadableTime(const platform::Localization& localization, float seconds,
                                                 int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                 TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToShortReadableTime(localization, FloorToInt(seconds), maxTimeUnits, lowestTimeUnit,
                                              highestTimeUnit);
}

std::string FloatExtensions::ToLongReadableTime(const platform::Localization& localization, float seconds,
                                                int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToLongReadableTime(localization, FloorToInt(seconds), maxTimeUnits, lowestTimeUnit,
                                             highestTimeUnit);
}

int FloatExtensions::FloorToInt(double seconds) {
    // Tested first because NaN compares false with both limits below and would reach the cast.
    if (std::isnan(seconds)) return 0;
    // The cast alone would cut towards zero and turn -0.5 into 0.
    const double floored = std::floor(seconds);
    // Converting a double outside the int range is undefined behaviour, so both ends are held
    // before the cast; with a 32-bit int, 3e9 gives 2147483647.
    if (floored <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (floored >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}

}  // namespace core
