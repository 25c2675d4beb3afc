/*
 * Converts between dates and Unix seconds, finds week starts and builds ids. ToTimestamp narrows
 * the 64-bit result of UnixTimestampFromDateTime, and GenerateNewId puts that timestamp into its
 * text.
 */
#include "core/util/DateUtils.h"

#include <algorithm>
#include <limits>

namespace core::util {

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
}

int DateTimeExtensions::ToTimestamp(const platform::DateTime& date) {
    const std::int64_t seconds = TestUtil::UnixTimestampFromDateTime(date);
    // The clamp has to come before the cast, which would otherwise cut off the high bits.
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::DateTime DateTimeExtensions::ToDateTime(int value) {
    return platform::DateTime(StartDate().Ticks() + static_cast<std::int64_t>(value) * TicksPerSecond);
}

platform::DateTime DateTimeExtensions::ToDate(int timestamp) { return ToDateTime(timestamp); }

platform::DateTime DateTimeExtensions::StartOfWeek(const platform::DateTime& date, DayOfWeek startOfWeek) {
    int back = date.DayOfWeek() - static_cast<int>(startOfWeek);
    // Keeps the step back within 0 to 6 days: a Sunday with weeks starting on Monday gives 0 - 1 =
    // -1, so 6 days back.
    if (back < 0) back += 7;
    return date.Date().AddDays(-back);
}

std::int64_t TestUtil::UnixTimestampFromDateTime(const platform::DateTime& date) {
    // Integer division truncates toward zero, before the epoch too.
    return (date.Ticks() - platform::DateTime::UnixEpochTicks) / TicksPerSecond;
}

std::string RandomIdGenerator::GenerateNewId(const platform::DateTime& utcNow, platform::Random& random) {
    // Ids made within the same second differ only in the random part.
    return "ID" + std::to_string(DateTimeExtensions::ToTimestamp(utcNow)) + "-" +
           std::to_string(random.Range(100000, std::numeric_limits<int>::max()));
}

}  // namespace core::util
