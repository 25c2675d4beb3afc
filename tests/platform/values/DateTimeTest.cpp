#include "platform/values/DateTime.h"

#include <gtest/gtest.h>

using platform::DateTime;

TEST(DateTime, UnixConversionsCoverDatesBeforeAndAfterTheEpoch) {
    struct Row {
        long long unix;
        int y, mo, d, h, mi, s;
    };
    const Row rows[] = {
        {0, 1970, 1, 1, 0, 0, 0},
        {-1, 1969, 12, 31, 23, 59, 59},
        {86400, 1970, 1, 2, 0, 0, 0},
        {951782400, 2000, 2, 29, 0, 0, 0},
        {4102444800LL, 2100, 1, 1, 0, 0, 0},  // past 2038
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
    EXPECT_EQ(DateTime(1969, 12, 28).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}
