/*
 * Checks that a time span is reduced to its floored total seconds and then written like an integer
 * duration.
 */
#include <gtest/gtest.h>

#include "core/formatting/TimeSpanExtensions.h"
#include "platform/localization/TestSheets.h"

namespace core {
namespace {

TEST(TimeSpanExtensionsTest, SpansFormatTheirFlooredTotalSeconds) {
    platform::testing::TestSheets sheets;
    platform::Localization tables(sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder());
    ASSERT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    EXPECT_EQ(TimeSpanExtensions::ToCronometer(platform::TimeSpan::FromSeconds(3725.7)), "62:05");
    // With hours as the highest unit, the two days are folded into the hours: 2 * 24 = 48.
    EXPECT_EQ(
        TimeSpanExtensions::ToCronometer(platform::TimeSpan::FromDays(2), TIME_UNIT::SECOND, TIME_UNIT::HOUR),
        "48:00:00");
    EXPECT_EQ(TimeSpanExtensions::ToShortReadableTime(tables, platform::TimeSpan::FromHours(26)), "1d 2h");
    // Flooring goes down, not towards zero, so -0.5 becomes -1, and -1 takes the plural word.
    EXPECT_EQ(TimeSpanExtensions::ToLongReadableTime(tables, platform::TimeSpan::FromSeconds(-0.5)),
              "-1 seconds");
}

}  // namespace
}  // namespace core
