/*
 * Checks DateTime's calendar arithmetic against known dates and at both ends of its range. Unix
 * seconds are converted to a date, read back field by field and converted again, so both
 * directions must agree. The additions take doubles, including NaN and infinities, and must still
 * give a date between MinTicks and MaxTicks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/values/DateTime.h"

using platform::DateTime;

TEST(DateTime, UnixConversionsCoverDatesBeforeAndAfterTheEpoch) {
    struct Row {
        long long unix;
        int y, mo, d, h, mi, s;
    };
    // One second before the epoch must land on the last second of 1969, so negative values round
    // down to the earlier day. 2000 is a leap year although it is a century year.
    const Row rows[] = {
        {0, 1970, 1, 1, 0, 0, 0},          {-1, 1969, 12, 31, 23, 59, 59},      {86400, 1970, 1, 2, 0, 0, 0},
        {951782400, 2000, 2, 29, 0, 0, 0}, {4102444800LL, 2100, 1, 1, 0, 0, 0},  // past 2038
    };
    for (const auto& r : rows) {
        const DateTime t = DateTime::FromUnixSeconds(r.unix);
        EXPECT_EQ(t, DateTime(r.y, r.mo, r.d, r.h, r.mi, r.s)) << r.unix;
        EXPECT_EQ(t.Year(), r.y);
        EXPECT_EQ(t.Month(), r.mo);
        EXPECT_EQ(t.Day(), r.d);
        EXPECT_EQ(t.Hour(), r.h);
        EXPECT_EQ(t.Minute(), r.mi);
        EXPECT_EQ(t.Second(), r.s);
        EXPECT_EQ(t.ToUnixSeconds(), r.unix);
    }
}

TEST(DateTime, YearOneIsTickZeroAndWeekdaysFollow) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);  // Thursday
    // A Sunday, numbered 0, and before the epoch.
    EXPECT_EQ(DateTime(1969, 12, 28).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, AddingHoldsTheDateWithinTheCalendar) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const DateTime start(2024, 5, 1);
    const DateTime first(DateTime::MinTicks);
    const DateTime last(DateTime::MaxTicks);
    struct Row {
        const char* what;
        DateTime result;
        DateTime expected;
    };
    // NaN leaves the date as it was, and results beyond either end stop at first or last. From
    // Unix seconds, NaN gives the epoch instead. Half a second is 5,000,000 ticks, so a tick is
    // 100 nanoseconds.
    const Row rows[] = {
        {"days", start.AddDays(1.5), DateTime(2024, 5, 2, 12)},
        {"negative hours", start.AddHours(-24), DateTime(2024, 4, 30)},
        {"NaN adds nothing", start.AddSeconds(kNaN), start},
        {"NaN minutes", start.AddMinutes(kNaN), start},
        {"infinity ends the calendar", start.AddSeconds(kInf), last},
        {"minus infinity starts it", start.AddDays(-kInf), first},
        {"far past the end", start.AddHours(1e300), last},
        {"before year one", start.AddDays(-1e6), first},
        // The tick sum itself would overflow 64 bits here.
        {"the largest span from the end", last.AddSeconds(1e300), last},
        {"the smallest span from the start", first.AddSeconds(-1e300), first},
        {"from Unix NaN", DateTime::FromUnixSecondsDouble(kNaN), DateTime::UnixEpoch()},
        {"from Unix infinity", DateTime::FromUnixSecondsDouble(kInf), last},
        {"from Unix seconds", DateTime::FromUnixSecondsDouble(-0.5),
         DateTime(DateTime::UnixEpochTicks - 5'000'000)},
    };
    for (const Row& row : rows) EXPECT_EQ(row.result, row.expected) << row.what;
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Second(), 59);
}
