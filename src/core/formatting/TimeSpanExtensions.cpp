/*
 * Adapts time spans to the integer duration texts: each method reduces the span to whole seconds
 * and passes the other arguments on unchanged, so layout, unit limits and wording are decided in
 * IntExtensions.
 */
#include "core/formatting/TimeSpanExtensions.h"

#include "core/formatting/FloatExtensions.h"
#include "core/formatting/IntExtensions.h"

namespace core {

// Starts from the total seconds, not the seconds component, so minutes and hours are not lost:
// 125.9 seconds becomes 125 and gives "2:05".
std::string TimeSpanExtensions::ToCronometer(platform::TimeSpan span, TIME_UNIT lowestTimeUnit,
                                             TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToCronometer(FloatExtensions::FloorToInt(span.TotalSeconds()), lowestTimeUnit,
                                       highestTimeUnit);
}

// Flooring comes before the split into units, so a span of 0.9 seconds counts as 0 and writes the
// lowest unit, "0s".
std::string TimeSpanExtensions::ToShortReadableTime(const platform::Localization& localization,
                                                    platform::TimeSpan span, int maxTimeUnits,
                                                    TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToShortReadableTime(localization, FloatExtensions::FloorToInt(span.TotalSeconds()),
                                              maxTimeUnits, lowestTimeUnit, highestTimeUnit);
}

std::string TimeSpanExtensions::ToLongReadableTime(const platform::Localization& localization,
                                                   platform::TimeSpan span, int maxTimeUnits,
                                                   TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    return IntExtensions::ToLongReadableTime(localization, FloatExtensions::FloorToInt(span.TotalSeconds()),
                                             maxTimeUnits, lowestTimeUnit, highestTimeUnit);
}

}  // namespace core
