/*
 * These tests convert language codes to and from their names, and map device languages to the
 * codes used for texts.
 */
#include <gtest/gtest.h>

#include "platform/localization/LanguageCode.h"

namespace platform {
namespace {

TEST(LanguageCodeTest, EveryCodeReadsBackFromItsName) {
    for (const auto code : AllLanguageCodes()) {
        // Going through the whole list means that a code added there without a matching name and
        // parse entry fails here.
        EXPECT_EQ(ParseLanguageCode(ToString(code)), code) << ToString(code);
    }
    EXPECT_EQ(ToString(LanguageCode::ZH_TW), "ZH_TW");
    EXPECT_EQ(ParseLanguageCode("zh_TW"), std::nullopt);  // case-sensitive
}

TEST(LanguageCodeTest, KernelLanguageNamesAllHaveACode) {
    for (const char* name : {"ES", "EN", "DE", "PT", "RU", "IT", "FR", "ZH", "ZH_TW", "JA", "KO"}) {
        EXPECT_TRUE(ParseLanguageCode(name).has_value()) << name;
    }
}

TEST(LanguageCodeTest, DeviceLanguagesMapToTheirCodes) {
    struct Row {
        SystemLanguage language;
        LanguageCode code;
    };
    // Several device languages may share a code: Catalan reads as Spanish, while Polish and
    // Unknown fall back to English. Traditional Chinese has a code of its own.
    const Row rows[] = {
        {SystemLanguage::English, LanguageCode::EN},
        {SystemLanguage::Spanish, LanguageCode::ES},
        {SystemLanguage::Catalan, LanguageCode::ES},
        {SystemLanguage::Japanese, LanguageCode::JA},
        {SystemLanguage::ChineseTraditional, LanguageCode::ZH_TW},
        {SystemLanguage::Italian, LanguageCode::IT},
        {SystemLanguage::Polish, LanguageCode::EN},
        {SystemLanguage::Unknown, LanguageCode::EN},
    };
    for (const auto& row : rows) EXPECT_EQ(ToLanguageCode(row.language), row.code) << ToString(row.language);
}

}  // namespace
}  // namespace platform
