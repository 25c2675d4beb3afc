/*
 * Offers the clock, short and long duration texts for callers that hold a time span instead of a
 * count of seconds.
 */
#pragma once

#include <string>

#include "core/formatting/TimeExtensionsUtil.h"
#include "platform/localization/Localization.h"
#include "platform/values/TimeSpan.h"

namespace core {

// Duration texts of a time span: its total seconds, floored, in the integer forms.
class TimeSpanExtensions {
  public:
    // By default minutes are the top unit and are not capped, so 3725.9 seconds gives "62:05";
    // pass HOUR as highest for "1:02:05".
    static std::string ToCronometer(platform::TimeSpan span, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                    TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
    // A negative maxTimeUnits sets no limit; units that are zero are left out.
    static std::string ToShortReadableTime(const platform::Localization& localization,
                                           platform::TimeSpan span, int maxTimeUnits = -1,
                                           TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                           TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
    // With a limit of 2, 90061 seconds shows 1 day and 1 hour, and the last minute and second are
    // dropped.
    static std::string ToLongReadableTime(const platform::Localization& localization, platform::TimeSpan span,
                                          int maxTimeUnits = -1, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                          TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
};

}  // namespace core
