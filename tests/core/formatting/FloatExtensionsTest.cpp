/*
 * Checks that float durations are floored to whole seconds before being written, and that float
 * numbers follow a culture's separators or use blank groups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formatting/FloatExtensions.h"
#include "platform/localization/TestSheets.h"

namespace core {
namespace {

TEST(FloatExtensionsTest, DurationsFloorTheSecondsFirst) {
    platform::testing::TestSheets sheets;
    platform::Localization tables(sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder());
    ASSERT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    EXPECT_EQ(FloatExtensions::ToCronometer(59.9f), "0:59");
    // The fraction is cut, not rounded: 3725.99 becomes 3725, which is 3600 + 2 * 60 + 5, so the
    // seconds stay at 5.
    EXPECT_EQ(FloatExtensions::ToShortReadableTime(tables, 3725.99f), "1h 2m 5s");
    EXPECT_EQ(FloatExtensions::ToLongReadableTime(tables, 61.5f), "1 minute 1 second");
}

TEST(FloatExtensionsTest, FloorToIntRoundsDownAndStaysInRange) {
    EXPECT_EQ(FloatExtensions::FloorToInt(-0.5), -1);
    EXPECT_EQ(FloatExtensions::FloorToInt(2.999), 2);
    // Values beyond the int range are held at its nearest end, and NaN, which has no nearest end,
    // gives 0.
    EXPECT_EQ(FloatExtensions::FloorToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(FloatExtensions::FloorToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(FloatExtensions::FloorToInt(std::nan("")), 0);
}

TEST(FloatExtensionsTest, NumberTextsUseTheCurrentCultureOrBlankGroups) {
    platform::Localization tables;
    EXPECT_EQ(FloatExtensions::ToDotSeparated(tables, 1234.5f), "1,234.50");
    // The nearest float to 99.95 lies slightly below it, so 100.0 requires rounding on the decimal
    // digits 99.95.
    EXPECT_EQ(FloatExtensions::ToDotSeparated(tables, 99.95f, "N1"), "100.0");
    EXPECT_EQ(FloatExtensions::ToSpaceSeparated(1234.5f), "1 234.50");
}

}  // namespace
}  // namespace core
