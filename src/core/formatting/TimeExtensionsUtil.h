#pragma once

#include <string>

#include "platform/localization/Localization.h"
#include "platform/values/TimeSpan.h"

namespace core {

enum class TIME_UNIT { SECOND = 0, MINUTE = 1, HOUR = 2, DAY = 3, MAX_TIME_UNIT = 4 };

// Time units: their lengths and their localised words (sheet "COMMON").
class TimeExtensionsUtil {
  public:
    static constexpr const char* kSheet = "COMMON";

    // Seconds per unit; 0 for MAX_TIME_UNIT or anything outside the table.
    static int GetTimeUnitDuration(TIME_UNIT unit);
    // The short word ("CM_SECOND_SHORT", ...); `count` is not used.
    static std::string GetTimeUnitShortName(const platform::Localization& localization, int count,
                                            TIME_UNIT unit);
    // A blank, then the long word: the key ("CM_SECOND", ...) with "S" appended unless `count` is 1.
    static std::string GetTimeUnitLongName(const platform::Localization& localization, int count,
                                           TIME_UNIT unit);
    // The span's total seconds, minutes, hours or days; 0 for another unit.
    static double GetTotalTimeLapsed(platform::TimeSpan span, TIME_UNIT unit);
    // The span's seconds (0-59), minutes (0-59), hours (0-23) or whole days; 0 for another unit.
    static int GetTimeLapsed(platform::TimeSpan span, TIME_UNIT unit);
};

}  // namespace core
