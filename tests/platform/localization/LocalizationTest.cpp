/*
 * These tests load language files into a Localization and look up, format and switch texts. The
 * fixture writes its own small files into a temporary folder, some of them broken on purpose, and
 * each test opens its tables on that folder. The last test uses the default folder to check the
 * shipped languages. Lookups and failed switches do not throw here: they answer the key or false
 * and write to the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/localization/Localization.h"
#include "platform/localization/TestSheets.h"
#include "platform/log/LogCapture.h"

namespace platform {
namespace {

using testing::TestSheets;

class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        // UI stands first and so becomes the default sheet. UI_TITLE is in both sheets with
        // different texts, which shows which sheet a lookup used.
        sheets.Write("EN", R"({"sheets": {
            "UI": {"UI_TITLE": "Salon", "UI_SCORE": "{1} of {0}", "UI_BRACES": "{{0}} is {0}"},
            "COMMON": {"CM_DAY": "day", "UI_TITLE": "Common title"}}})");
        // Has no COMMON sheet, so a switch from English that kept old sheets would be noticed.
        sheets.Write("ES", R"({"sheets": {"UI": {"UI_TITLE": "Peluquería"}}})");
        // Ends right after the colon, so it cannot be parsed.
        sheets.Write("DE", R"({"sheets": )");
        // A deep sheet followed by another one: reading it used to copy it level by level, past the stack.
        sheets.Write("FR", R"({"sheets": {"DEEP": )" + std::string(10000, '[') + std::string(10000, ']') +
                               R"(, "UI": {"UI_TITLE": "Salon"}}})");
    }
    // Already constructed when the constructor body above writes to it.
    TestSheets sheets;
};

TEST_F(LocalizationTest, LooksUpTextByKeyAndSheetWithTheFirstSheetAsDefault) {
    Localization tables(sheets.Folder());
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(tables.CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(tables.Get("UI_TITLE"), "Salon");
    EXPECT_EQ(tables.Get("UI_TITLE", "UI"), "Salon");
    EXPECT_EQ(tables.Get("UI_TITLE", "COMMON"), "Common title");
    EXPECT_EQ(tables.Get("CM_DAY", "COMMON"), "day");
}

TEST_F(LocalizationTest, MissingKeyReadsAsTheKeyAndWarnsOncePerKey) {
    Localization tables(sheets.Folder());
    LogCapture log;
    EXPECT_EQ(tables.Get("UI_TITLE"), "UI_TITLE");  // no language yet
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(tables.Get("CM_DAY"), "CM_DAY");  // lives in COMMON, not in the default sheet
    EXPECT_EQ(tables.Get("CM_DAY", "COMMON"), "day");
    EXPECT_EQ(tables.Get("UI_TITLE", "NO_SHEET"), "UI_TITLE");
    EXPECT_EQ(tables.Get("UI_TITLE", "NO_SHEET"), "UI_TITLE");
    EXPECT_FALSE(tables.Has("UI_TITLE", "NO_SHEET"));
    // Four Get calls miss, but the second lookup in NO_SHEET repeats the one before and logs
    // nothing new.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST_F(LocalizationTest, SwitchingLanguageReplacesTheTexts) {
    Localization tables(sheets.Folder());
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::EN));
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::ES));
    EXPECT_EQ(tables.Get("UI_TITLE"), "Peluquería");
    // The English COMMON sheet must not remain after the switch, so its key now reads as missing.
    EXPECT_EQ(tables.Get("CM_DAY", "COMMON"), "CM_DAY");
}

TEST_F(LocalizationTest, FailedSwitchAnswersFalseLogsAndKeepsTheLanguage) {
    Localization tables(sheets.Folder());
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::EN));
    // Starts after the good switch, so the three errors counted below belong to the three failed
    // ones.
    LogCapture log;
    EXPECT_FALSE(tables.SwitchLanguage(LanguageCode::DE));  // malformed file
    EXPECT_FALSE(tables.SwitchLanguage(LanguageCode::KO));  // no file
    EXPECT_FALSE(tables.SwitchLanguage(LanguageCode::FR));  // nested too deeply
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.ContainsSubstring("nested deeper than"));
    // A failed switch changes nothing: both the language and its loaded texts are still the
    // English ones.
    EXPECT_EQ(tables.CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(tables.Get("UI_TITLE"), "Salon");
}

TEST_F(LocalizationTest, FormatReplacesNumberedItems) {
    Localization tables(sheets.Folder());
    ASSERT_TRUE(tables.SwitchLanguage(LanguageCode::EN));
    // The numbers choose arguments by position, whatever their order in the text: {1} is "3" and
    // {0} is "10".
    EXPECT_EQ(tables.FormatWith("UI_SCORE", "UI", "10", "3"), "3 of 10");
    // Doubled braces come out as single ones and are not filled in, so "{{0}}" gives "{0}" while
    // the plain {0} becomes "x".
    EXPECT_EQ(tables.FormatWith("UI_BRACES", "", "x"), "{0} is x");

    const std::vector<std::string> one{"a"};
    // With one argument only {0} is replaced. An index without an argument, a name that is not a
    // number and an unclosed brace are copied as they stand.
    EXPECT_EQ(Localization::FormatText("{0}-{1}-{x}-{", one), "a-{1}-{x}-{");
}

TEST_F(LocalizationTest, DeviceLanguageAndItsCodeAreSettable) {
    Localization tables(sheets.Folder());
    EXPECT_EQ(tables.DeviceLanguage(), SystemLanguage::English);
    EXPECT_EQ(tables.DeviceLanguageCode(), LanguageCode::EN);
    tables.SetDeviceLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(tables.DeviceLanguageCode(), LanguageCode::JA);
    // Changing the device language does not switch the current one, so the culture stays as it
    // was.
    EXPECT_EQ(tables.CurrentCulture().name, "en-US");
}

TEST(ShippedLocalizationTest, EveryShippedLanguageLoadsWithBothSheets) {
    Localization tables;
    LogCapture log;
    for (const auto code : {LanguageCode::EN, LanguageCode::ES, LanguageCode::JA}) {
        // Fatal, because a failed switch would keep the previous language and the checks below
        // would test the wrong texts.
        ASSERT_TRUE(tables.SwitchLanguage(code)) << ToString(code);
        EXPECT_TRUE(tables.Has("UI_LOGIN_ERROR_FORMAT", "UI")) << ToString(code);
        EXPECT_TRUE(tables.Has("UI_TIP_17", "UI")) << ToString(code);
        EXPECT_TRUE(tables.Has("CM_A_LOT", "COMMON")) << ToString(code);
    }
    // Counted over all the languages together, so a single warning from any of them fails the
    // test.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

}  // namespace
}  // namespace platform
