/*
 * Converts dates to int Unix seconds and back, and finds the first day of a week. ToTimestamp
 * clamps before it narrows, so ToDateTime cannot restore a date outside the int range.
 */
#include "core/time/DateTimeExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/time/TestUtil.h"

namespace core {

int DateTimeExtensions::ToTimestamp(const platform::DateTime& date) {
    const std::int64_t seconds = TestUtil::UnixTimestampFromDateTime(date);
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::DateTime DateTimeExtensions::ToDateTime(int value) {
    return platform::DateTime(StartDate().Ticks() +
                              static_cast<std::int64_t>(value) * platform::TimeSpan::TicksPerSecond);
}

platform::DateTime DateTimeExtensions::ToDate(int timestamp) { return ToDateTime(timestamp); }

platform::DateTime DateTimeExtensions::StartOfWeek(const platform::DateTime& date, DayOfWeek startOfWeek) {
    // For a Monday start, Wednesday gives 3 - 1 = 2 days back, while Sunday gives 0 - 1 = -1,
    // which becomes 6.
    int back = date.DayOfWeek() - static_cast<int>(startOfWeek);
    if (back < 0) back += 7;
    return date.Date().AddDays(-back);
}

}  // namespace core
