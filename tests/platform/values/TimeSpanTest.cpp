/*
 * Checks how floating-point seconds, minutes, hours and days become whole ticks: fractions are cut
 * off, NaN becomes zero, and infinities or oversized values stop at the ends of the 64-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/values/TimeSpan.h"

namespace platform {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(TimeSpanTest, FromFormsTruncateAndHoldEverythingElseToTheTickRange) {
    // A plain cast of NaN, an infinity or a value past 2^63 ticks was undefined behaviour.
    struct Row {
        const char* what;
        TimeSpan span;
        std::int64_t ticks;
    };
    // Ten million ticks make a second. So -1.00000005 seconds is -10,000,000.5 ticks, which
    // truncates to -10,000,000 where rounding down would give -10,000,001.
    const Row rows[] = {
        {"seconds", TimeSpan::FromSeconds(1.5), 15'000'000},
        {"truncated toward zero", TimeSpan::FromSeconds(-1.00000005), -10'000'000},
        {"minutes", TimeSpan::FromMinutes(2), 2 * TimeSpan::TicksPerMinute},
        {"hours", TimeSpan::FromHours(-3.5), -35 * TimeSpan::TicksPerHour / 10},
        {"days", TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
        {"NaN seconds", TimeSpan::FromSeconds(kNaN), 0},
        {"NaN days", TimeSpan::FromDays(kNaN), 0},
        {"infinite seconds", TimeSpan::FromSeconds(kInf), kMax},
        {"minus infinite minutes", TimeSpan::FromMinutes(-kInf), kMin},
        {"past the range", TimeSpan::FromSeconds(1e300), kMax},
        {"hours past the range", TimeSpan::FromHours(-1e300), kMin},
        {"just past the range", TimeSpan::FromDays(10'675'200), kMax},  // 2^63 ticks is about 10,675,199 days
    };
    for (const Row& row : rows) EXPECT_EQ(row.span.Ticks(), row.ticks) << row.what;
    // A constant expression may not contain undefined behaviour, so this line stops compiling if
    // the NaN case ever reaches a plain cast to an integer again.
    static_assert(TimeSpan::FromSeconds(kNaN).Ticks() == 0, "usable in constant expressions");
}

}  // namespace
}  // namespace platform
