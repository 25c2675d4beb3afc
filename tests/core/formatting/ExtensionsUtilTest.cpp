/*
 * Checks how large numbers are shortened to a number text and a separate unit, which each
 * formatter returns and writes to its last argument respectively. The fixture supplies English
 * unit words from a test sheet, so the expected texts do not depend on the default tables. Later
 * tests cover which culture formats which kind of number, singular and plural names, and the unit
 * words of three languages in the default tables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting/ExtensionsUtil.h"
#include "platform/localization/TestSheets.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

using Op = std::string (*)(const platform::Localization&, double, std::string&);

class ExtensionsUtilTest : public ::testing::Test {
  public:
    ExtensionsUtilTest()
        : tables(sheets.Write("EN", platform::testing::TestSheets::EnglishUnits()).Folder()) {
        EXPECT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    }
    // Must stay declared before tables, whose constructor receives the folder of the sheet written
    // here. This order also destroys tables first.
    platform::testing::TestSheets sheets;
    platform::Localization tables;
};

TEST_F(ExtensionsUtilTest, MagnitudeTextsSplitNumberAndUnit) {
    struct Row {
        const char* name;
        Op op;
        double value;
        const char* number;
        const char* unit;
    };
    // Numbers below 100,000,000 are written in full, and from there a unit is used. 999,999,000 is
    // 999.999 million and rounds to 1,000 M, but 999,999,999.995 is close enough to the next unit
    // to become 1 B. At the top, 9.99e122 still gives 999 Nt, while 1e123 gives the fixed text
    // with an empty unit.
    const Row rows[] = {
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 150'000'000, "150", "M"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 1'500'000'000, "2", "B"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 99'999'999, "99,999,999", ""},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 100'000'000, "100", "M"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 999'999'000, "1,000", "M"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 1'000'000'000, "1", "B"},
        // Past 999.99999999 million the next unit starts, short of a full 1000.
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 999'999'999.995, "1", "B"},
        // An exact binary midpoint: half away from zero, not to even.
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 2'500'000'000, "3", "B"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 42.5, "43", ""},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 1e122, "100", "Nt"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 9.99e122, "999", "Nt"},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 1e123, "A lot!", ""},
        {"never", &ExtensionsUtil::ToShortNeverDecimalsInUnit, 1e125, "A lot!", ""},
        {"short", &ExtensionsUtil::ToShortUnit, 1'234'567'890, "1.235", "B"},
        {"short", &ExtensionsUtil::ToShortUnit, 42.5, "42.50", ""},
        {"short", &ExtensionsUtil::ToShortUnit, 150, "150", ""},
        {"short", &ExtensionsUtil::ToShortUnit, 3.2e15, "3.200", "q"},
        {"noDecimals", &ExtensionsUtil::ToShortNoDecimalsUnit, 42.5, "43", ""},
        {"noDecimalsIn", &ExtensionsUtil::ToShortNoDecimalsInUnit, 42.5, "42.50", ""},
        {"noDecimalsIn", &ExtensionsUtil::ToShortNoDecimalsInUnit, 2.5e8, "250", "M"},
        {"long", &ExtensionsUtil::ToLongUnit, 1'000'000'000, "1.000", "billion"},
        {"long", &ExtensionsUtil::ToLongUnit, 2'000'000'000, "2.000", "billions"},
        {"longNoDecimals", &ExtensionsUtil::ToLongNoDecimalsUnit, 1'500'000'000, "2", "billions"},
        {"perSecond", &ExtensionsUtil::ToPerSecondUnit, 50, "50.00", "/sec"},
        {"perSecond", &ExtensionsUtil::ToPerSecondUnit, 2e8, "200.000", "M/sec"},
        {"perSecond", &ExtensionsUtil::ToPerSecondUnit, 1e125, "A lot!", ""},
        {"perMinute", &ExtensionsUtil::ToNoDecimalsPerMinuteUnit, 1234, "1,234", "/min"},
        {"perMinute", &ExtensionsUtil::ToNoDecimalsPerMinuteUnit, 4.4e9, "4", "B/min"},
    };
    for (const auto& row : rows) {
        // The old text would show up if a formatter left the unit untouched, so even numbers
        // without a unit must overwrite it with an empty string.
        std::string unit = "stale";
        EXPECT_EQ(row.op(tables, row.value, unit), row.number) << row.name << " " << row.value;
        EXPECT_EQ(unit, row.unit) << row.name << " " << row.value;
    }
    // This form loses the unit altogether, so 3e9 and 3 would read the same; the next one joins
    // number and unit into one text.
    EXPECT_EQ(ExtensionsUtil::ToNoDecimalsNoUnit(tables, 3e9), "3");
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(tables, 2.5e9), "2.500B");
}

TEST_F(ExtensionsUtilTest, WholeNumbersUseTheDeviceCultureAndUnitValuesTheCurrentCulture) {
    // Only the device language changes here. 1234567.5 has no unit and takes Spanish grouping
    // dots, while 1.5e9 still prints as 1.500, meaning one and a half.
    tables.SetDeviceLanguage(platform::SystemLanguage::Spanish);
    std::string unit;
    EXPECT_EQ(ExtensionsUtil::ToShortUnit(tables, 1234567.5, unit), "1.234.568");
    EXPECT_EQ(ExtensionsUtil::ToShortUnit(tables, 1.5e9, unit), "1.500");
    // The current culture governs numbers with a unit, so the decimal point of the same value now
    // turns into a comma.
    tables.SetCurrentCulture(*platform::CultureInfo::Find("de-DE"));
    EXPECT_EQ(ExtensionsUtil::ToShortUnit(tables, 1.5e9, unit), "1,500");
}

TEST_F(ExtensionsUtilTest, LongNamesArePluralUnlessTheUnitValueIsExactlyOne) {
    EXPECT_EQ(ExtensionsUtil::GetUnitLongName(tables, 1.0, ExtensionsUtil::UNIT::BILLION), "billion");
    // The comparison uses the value before rounding, so 1.0001 is plural although three decimals
    // would print it as 1.000.
    EXPECT_EQ(ExtensionsUtil::GetUnitLongName(tables, 1.0001, ExtensionsUtil::UNIT::BILLION), "billions");
    EXPECT_EQ(ExtensionsUtil::GetUnitShortName(7, ExtensionsUtil::UNIT::QUATTORDECILLION), "qd");
    // The two special units have no real short name: one gives a placeholder and the other an
    // empty text.
    EXPECT_EQ(ExtensionsUtil::GetUnitShortName(7, ExtensionsUtil::UNIT::A_LOT), "[X]");
    EXPECT_EQ(ExtensionsUtil::GetUnitShortName(7, ExtensionsUtil::UNIT::NONE), "");
}

TEST_F(ExtensionsUtilTest, TestUnitsWritesOneErrorLinePerValue) {
    platform::LogCapture log;
    ExtensionsUtil::TestUnits(tables);
    // Output goes to the error level, one line per value. The first line shows 1.21 in each form,
    // for example 1 without decimals and 1.21/sec per second.
    ASSERT_EQ(log.Count(platform::LogType::Error), 60);
    EXPECT_EQ(
        log.Entries().front().message,
        "unitValue: 1.21, short: 1.21, nodecimals: 1, perSec: 1.21/sec, long: 1.21, noDecimalsNoUnit: 1");
}

TEST(ShippedUnitNamesTest, EveryLanguageHasEveryUnitWord) {
    // Built without the fixture's folder, so the default tables are under test here.
    platform::Localization tables;
    platform::LogCapture log;
    for (const auto code :
         {platform::LanguageCode::EN, platform::LanguageCode::ES, platform::LanguageCode::JA}) {
        ASSERT_TRUE(tables.SwitchLanguage(code));
        // Goes through the enumerators numbered below A_LOT, so a unit placed after it would not
        // be covered. The values 1 and 2 ask for the singular and the plural word.
        for (int k = 0; k < static_cast<int>(ExtensionsUtil::UNIT::A_LOT); ++k) {
            ExtensionsUtil::GetUnitLongName(tables, 1, static_cast<ExtensionsUtil::UNIT>(k));
            ExtensionsUtil::GetUnitLongName(tables, 2, static_cast<ExtensionsUtil::UNIT>(k));
        }
        std::string unit;
        // 1e130 lies beyond the last named unit, which makes the formatter fetch the wording for
        // numbers that are too large.
        ExtensionsUtil::ToShortUnit(tables, 1e130, unit);
    }
    // The returned words are ignored above; a missing one is noticed only through a warning in the
    // capture, which covers all three languages.
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

}  // namespace
}  // namespace core
