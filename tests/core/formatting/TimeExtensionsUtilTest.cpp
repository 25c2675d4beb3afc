/*
 * Tests the per-unit building blocks: the words for a unit, its length in seconds, and a span
 * measured in it. The words need a loaded language sheet, while the arithmetic works on the span
 * alone.
 */
#include <gtest/gtest.h>

#include "core/formatting/TimeExtensionsUtil.h"
#include "platform/localization/TestSheets.h"

namespace core {
namespace {

TEST(TimeExtensionsUtilTest, WordsComeFromTheCommonSheet) {
    platform::testing::TestSheets sheets;
    platform::Localization tables(sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder());
    ASSERT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitShortName(tables, 5, TIME_UNIT::HOUR), "h");
    // The long name brings its own leading blank, so a caller can append it straight to the
    // number; the short name has none.
    EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitLongName(tables, 1, TIME_UNIT::DAY), " day");
    EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitLongName(tables, 0, TIME_UNIT::DAY), " days");
    EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitLongName(tables, 1, TIME_UNIT::MAX_TIME_UNIT), "");
}

TEST(TimeExtensionsUtilTest, DurationsAndSpanPartsPerUnit) {
    struct Row {
        TIME_UNIT unit;
        int duration;
        double total;
        int part;
    };
    // 1 day, 2 hours, 3 minutes, 4 seconds.
    const auto span = platform::TimeSpan::FromSeconds(86400 + 7200 + 180 + 4);
    // The total is the whole span measured in the unit, while the part is what a clock would show:
    // 93784 seconds are about 1563.07 minutes in total, yet the minute part is 3. The value past
    // the last unit answers 0 throughout, so its duration must not be used as a divisor.
    const Row rows[] = {
        {TIME_UNIT::SECOND, 1, 93784, 4},           {TIME_UNIT::MINUTE, 60, 93784 / 60.0, 3},
        {TIME_UNIT::HOUR, 3600, 93784 / 3600.0, 2}, {TIME_UNIT::DAY, 86400, 93784 / 86400.0, 1},
        {TIME_UNIT::MAX_TIME_UNIT, 0, 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitDuration(row.unit), row.duration);
        EXPECT_DOUBLE_EQ(TimeExtensionsUtil::GetTotalTimeLapsed(span, row.unit), row.total);
        EXPECT_EQ(TimeExtensionsUtil::GetTimeLapsed(span, row.unit), row.part);
    }
}

}  // namespace
}  // namespace core
