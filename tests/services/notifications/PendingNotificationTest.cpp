/*
 * Checks at what time a notification ends up being delivered and how it prints itself. It can be
 * built from an absolute date or from a device clock plus a number of seconds, and both ways must
 * apply the same quiet hours, 23:00 up to but not including 08:00. The tests read the finished
 * object's date or text and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/ManualDeviceClock.h"
#include "services/notifications/PendingNotification.h"

using platform::DateTime;
using platform::TimeSpan;
using services::notifications::PendingNotification;

TEST(PendingNotification, DatesInTheQuietHoursMoveToEightKeepingMinutesAndSeconds) {
    struct Row {
        DateTime asked;
        DateTime delivered;
    };
    // The hour becomes 8 and the rest stays: 05:40:15 gives 08:40:15, not 08:00:00. Hours 0 to 7
    // stay on the same day, while 23 rolls to the next, which may cross a month or year. 08:00 and
    // 22:59 are the outermost times left alone.
    const Row rows[] = {
        {DateTime(2024, 3, 10, 2, 30), DateTime(2024, 3, 10, 8, 30)},
        {DateTime(2024, 3, 10, 5, 40, 15), DateTime(2024, 3, 10, 8, 40, 15)},
        {DateTime(2024, 3, 10, 0, 0), DateTime(2024, 3, 10, 8, 0)},
        {DateTime(2024, 3, 10, 7, 59, 59), DateTime(2024, 3, 10, 8, 59, 59)},
        {DateTime(2024, 3, 10, 8, 0), DateTime(2024, 3, 10, 8, 0)},
        {DateTime(2024, 3, 10, 22, 59), DateTime(2024, 3, 10, 22, 59)},
        {DateTime(2024, 3, 10, 23, 0), DateTime(2024, 3, 11, 8, 0)},
        {DateTime(2024, 3, 10, 23, 10), DateTime(2024, 3, 11, 8, 10)},
        {DateTime(2024, 3, 10, 23, 59), DateTime(2024, 3, 11, 8, 59)},
        {DateTime(2024, 2, 29, 23, 30), DateTime(2024, 3, 1, 8, 30)},  // month change in a leap year
        {DateTime(2023, 12, 31, 23, 5), DateTime(2024, 1, 1, 8, 5)},
    };
    for (const auto& row : rows) {
        const PendingNotification n("t", "s", "k", "T", row.asked, 1, false, "");
        EXPECT_EQ(n.date, row.delivered) << row.asked.Hour() << ":" << row.asked.Minute();
    }
}

TEST(PendingNotification, SecondsFromNowCountFromTheDeviceLocalTime) {
    // 20:00 UTC is 01:30 the next day at +5:30: in the quiet hours, so 08:30 local.
    platform::ManualDeviceClock clock(DateTime(2024, 3, 10, 20, 0), TimeSpan::FromHours(5.5));
    // Zero seconds still moves the date. Judged in UTC, 20:00 would lie outside the quiet hours
    // and stay put.
    const PendingNotification early(clock, "t", "s", "k", "T", 0.0, 0, false, "");
    EXPECT_EQ(early.date, DateTime(2024, 3, 11, 8, 30));

    clock.SetLocalUtcOffset(TimeSpan::FromHours(-3));  // 17:00 local
    // 17:00 plus 7205 seconds is 19:00:05, outside the quiet hours, so nothing is shifted.
    const PendingNotification later(clock, "t", "s", "k", "T", 2 * 3600.0 + 5, 0, false, "");
    EXPECT_EQ(later.date, DateTime(2024, 3, 10, 19, 0, 5));
}

TEST(PendingNotification, ToStringIsOneLineOfQuotedTexts) {
    // The quotes in the title must come out escaped, the date is month first on a 24-hour clock,
    // and the number 12 prints as a quoted text. "SALE", the flag and the image address do not
    // appear.
    const PendingNotification n("Sale \"now\"", "50% off", "Hurry", "SALE", DateTime(2024, 3, 9, 14, 5, 7),
                                12, true, "http://img");
    EXPECT_EQ(
        n.ToString(),
        R"({"title":"Sale \"now\"","subTitle":"50% off","tickerText":"Hurry","date":"03/09/2024 14:05:07",)"
        R"("dictionaryId":"12"})");
}
