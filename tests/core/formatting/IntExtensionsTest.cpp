/*
 * Covers how whole seconds become clock texts and readable durations, and how integers are grouped
 * for a culture. The fixture writes an English unit sheet to a folder, opens a localization on it
 * and switches to English, so the readable texts find their unit words. Most cases are tables of
 * input and expected text, with the input streamed into the failure message. The culture tests
 * change state on the fixture's own localization, which lasts for one test because gtest builds a
 * new fixture for each.
 */
#include <gtest/gtest.h>

#include "core/formatting/IntExtensions.h"
#include "platform/localization/TestSheets.h"

namespace core {
namespace {

class IntExtensionsTest : public ::testing::Test {
  public:
    // The check is an EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    IntExtensionsTest() : tables(sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder()) {
        EXPECT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    }
    // Must stay declared before tables: members are built in declaration order, and tables is
    // opened on the folder this one writes.
    platform::testing::TestSheets sheets;
    platform::Localization tables;
};

TEST_F(IntExtensionsTest, CronometerWritesEveryUnitWithTheHighestUncapped) {
    struct Row {
        int seconds;
        TIME_UNIT lowest;
        TIME_UNIT highest;
        const char* expected;
    };
    // The highest unit takes the whole remainder without padding, and lower units are padded to
    // two digits. So 3725 is 62:05 from minutes and 1:02:05 from hours. Empty units are kept, as
    // in 0:00:00, and anything below the lowest unit is cut, so 3725 down to minutes is 1:02.
    const Row rows[] = {
        {3725, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "62:05"},
        {3725, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "1:02:05"},
        {5, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "0:05"},
        {59, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "0:59"},
        {60, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "1:00"},
        {0, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "0:00:00"},
        {90061, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1:01:01:01"},
        {3725, TIME_UNIT::MINUTE, TIME_UNIT::HOUR, "1:02"},
        {3725, TIME_UNIT::SECOND, TIME_UNIT::SECOND, "3725"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IntExtensions::ToCronometer(row.seconds, row.lowest, row.highest), row.expected)
            << row.seconds;
    }
    // With no units given, the text runs from minutes down to seconds; starting at hours would
    // have put a leading 0: in front.
    EXPECT_EQ(IntExtensions::ToCronometer(125), "2:05");
}

TEST_F(IntExtensionsTest, ShortReadableTimeSkipsEmptyUnitsAndHonoursTheMaximum) {
    struct Row {
        int seconds;
        int maxUnits;
        TIME_UNIT lowest;
        const char* expected;
    };
    // A maximum of -1 means no limit, and 0 still writes one unit. Only written units count
    // towards it: 90005 is 1 day, 1 hour, 0 minutes and 5 seconds, so a maximum of 2 gives 1d 1h.
    // When nothing reaches the lowest unit, that unit is written with 0, as 30 seconds in minutes
    // shows.
    const Row rows[] = {
        {3725, -1, TIME_UNIT::SECOND, "1h 2m 5s"},  {3725, 2, TIME_UNIT::SECOND, "1h 2m"},
        {3600, -1, TIME_UNIT::SECOND, "1h"},        {86400, -1, TIME_UNIT::SECOND, "1d"},
        {0, -1, TIME_UNIT::SECOND, "0s"},           {3725, 0, TIME_UNIT::SECOND, "1h"},
        {90005, -1, TIME_UNIT::SECOND, "1d 1h 5s"}, {30, -1, TIME_UNIT::MINUTE, "0m"},
        {90005, 2, TIME_UNIT::SECOND, "1d 1h"},     {-5, -1, TIME_UNIT::SECOND, "-5s"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IntExtensions::ToShortReadableTime(tables, row.seconds, row.maxUnits, row.lowest),
                  row.expected)
            << row.seconds << " max " << row.maxUnits;
    }
}

TEST_F(IntExtensionsTest, LongReadableTimeUsesSingularOnlyForOne) {
    EXPECT_EQ(IntExtensions::ToLongReadableTime(tables, 3720), "1 hour 2 minutes");
    // Zero takes the plural word, as does any count here other than 1.
    EXPECT_EQ(IntExtensions::ToLongReadableTime(tables, 0), "0 seconds");
    EXPECT_EQ(IntExtensions::ToLongReadableTime(tables, 86401), "1 day 1 second");
}

TEST_F(IntExtensionsTest, NumberTextsUseTheirCultures) {
    EXPECT_EQ(IntExtensions::ToSpaceSeparated(1234567), "1 234 567");
    EXPECT_EQ(IntExtensions::ToDotSeparated(tables, 1234567), "1,234,567");
    tables.SetCurrentCulture(*platform::CultureInfo::Find("es-ES"));
    EXPECT_EQ(IntExtensions::ToDotSeparated(tables, 1234567), "1.234.567");
    EXPECT_EQ(IntExtensions::ToDotSeparated(tables, 1234567, "N1"), "1.234.567,0");
}

TEST_F(IntExtensionsTest, DeviceCultureComesFromTheLanguageNameOrFallsBackToTheCurrentCulture) {
    struct Row {
        platform::SystemLanguage language;
        const char* culture;
    };
    const Row rows[] = {
        {platform::SystemLanguage::English, "en-US"},
        {platform::SystemLanguage::Spanish, "es-ES"},
        {platform::SystemLanguage::Japanese, "ja-JP"},
        {platform::SystemLanguage::Portuguese, "pt-BR"},
        {platform::SystemLanguage::ChineseSimplified, "it-IT"},  // no culture of that name: current culture
        {platform::SystemLanguage::Unknown, "it-IT"},
    };
    // Italian matches none of the languages below, so seeing it-IT in a result proves the fallback
    // was taken.
    tables.SetCurrentCulture(*platform::CultureInfo::Find("it-IT"));
    for (const auto& row : rows) {
        tables.SetDeviceLanguage(row.language);
        EXPECT_EQ(IntExtensions::GetCurrentCultureInfo(tables).name, row.culture)
            << platform::ToString(row.language);
    }
}

TEST_F(IntExtensionsTest, ProcessTimeLeavesOutUnitsOutsideTheTable) {
    std::string seen;
    // Units are visited from the highest down, and the one past the table's end is skipped. 3725
    // seconds therefore reach the callback as 0 days (unit 3) and then 1 hour (unit 2). Zero
    // quantities are passed on too, so leaving them out is up to the callback.
    const auto text = IntExtensions::ProcessTime(3725, -1, TIME_UNIT::HOUR, TIME_UNIT::MAX_TIME_UNIT,
                                                 [&](std::string& out, int quantity, TIME_UNIT unit) {
                                                     seen += std::to_string(static_cast<int>(unit));
                                                     out += std::to_string(quantity) + ";";
                                                     return true;
                                                 });
    EXPECT_EQ(seen, "32");
    EXPECT_EQ(text, "0;1;");
}

}  // namespace
}  // namespace core
