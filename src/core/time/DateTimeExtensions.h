#pragma once

#include "core/time/DayOfWeek.h"
#include "platform/values/DateTime.h"

namespace core {

// Unix-second dates. The arithmetic is 64-bit throughout; only the declared int results narrow.
class DateTimeExtensions {
  public:
    // 1970-01-01 00:00:00; dates carry no time-zone kind, so nothing is converted between local and UTC.
    static constexpr platform::DateTime StartDate() { return platform::DateTime::UnixEpoch(); }

    // Whole seconds since StartDate, truncated toward zero. Dates past 2038-01-19 03:14:07 (or before
    // 1901-12-13) do not fit an int and give the nearest int instead of wrapping.
    static int ToTimestamp(const platform::DateTime& date);
    // StartDate plus `value` seconds.
    static platform::DateTime ToDateTime(int value);
    // The same as ToDateTime, for an integer timestamp.
    static platform::DateTime ToDate(int timestamp);
    // Midnight of the latest day on or before `date` that is `startOfWeek`.
    static platform::DateTime StartOfWeek(const platform::DateTime& date, DayOfWeek startOfWeek);
};

}  // namespace core
