#pragma once

#include <cstdint>
#include <string>

#include "platform/values/DateTime.h"
#include "platform/values/Random.h"

namespace core::util {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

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

class TestUtil {
  public:
    // Whole seconds since 1970 as a 64-bit value, truncated toward zero.
    static std::int64_t UnixTimestampFromDateTime(const platform::DateTime& date);
};

class RandomIdGenerator {
  public:
    // "ID" + the Unix timestamp of `utcNow` + "-" + a uniform integer in [100000, 2147483647).
    static std::string GenerateNewId(const platform::DateTime& utcNow, platform::Random& random);
};

}  // namespace core::util
