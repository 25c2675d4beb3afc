/*
 * Checks conversions between dates and Unix seconds, and the start of a week. One table feeds both
 * the int conversion, which stops at the limits of int, and the 64-bit one, which carries on past
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/time/DateTimeExtensions.h"
#include "core/time/TestUtil.h"

namespace core {
namespace {

using platform::DateTime;
using platform::TimeSpan;

TEST(DateTimeExtensionsTest, TimestampsAreWholeSecondsTruncatedTowardZero) {
    struct Row {
        DateTime date;
        int timestamp;
        std::int64_t wide;
    };
    // A TimeSpan counts ticks of 100 ns, ten million to a second, so 9'000'000 is 0.9 s. The last
    // int second is 2038-01-19 03:14:07; one second later the int result stays at 2147483647 while
    // the wide one reaches 2147483648. The year 1800 does the same at the lower end.
    const Row rows[] = {
        {DateTime(1970, 1, 1), 0, 0},
        {DateTime(1970, 1, 2) + TimeSpan(9'000'000), 86400, 86400},  // 0.9 s dropped
        {DateTime(1970, 1, 1) - TimeSpan(5'000'000), 0, 0},          // -0.5 s toward zero
        {DateTime(2038, 1, 19, 3, 14, 7), 2147483647, 2147483647},
        {DateTime(2038, 1, 19, 3, 14, 8), std::numeric_limits<int>::max(),
         2147483648LL},  // past int: held at the end
        {DateTime(1800, 1, 1), std::numeric_limits<int>::min(), -5364662400LL},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DateTimeExtensions::ToTimestamp(row.date), row.timestamp) << row.wide;
        EXPECT_EQ(TestUtil::UnixTimestampFromDateTime(row.date), row.wide);
    }
}

TEST(DateTimeExtensionsTest, TimestampsConvertBackToDates) {
    EXPECT_EQ(DateTimeExtensions::ToDateTime(86400), DateTime(1970, 1, 2));
    // Negative timestamps are valid: -1 is the last second before the epoch.
    EXPECT_EQ(DateTimeExtensions::ToDate(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTimeExtensions::ToDate(std::numeric_limits<int>::max()), DateTime(2038, 1, 19, 3, 14, 7));
}

TEST(DateTimeExtensionsTest, StartOfWeekIsMidnightOfTheLatestStartDay) {
    // 2024-05-15 is a Wednesday.
    const DateTime wednesday(2024, 5, 15, 17, 30, 0);
    // From Wednesday the 15th back two days to Monday the 13th, with the time of day dropped.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(wednesday, DayOfWeek::Monday), DateTime(2024, 5, 13));
    // On the start day itself the result is the same day, not a week earlier.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(DateTime(2024, 5, 13, 8, 0, 0), DayOfWeek::Monday),
              DateTime(2024, 5, 13));
    // Thursday the 16th still lies ahead, so the search goes back six days to the 9th.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(wednesday, DayOfWeek::Thursday), DateTime(2024, 5, 9));
}

}  // namespace
}  // namespace core
