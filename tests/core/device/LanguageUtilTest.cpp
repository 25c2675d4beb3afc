/*
 * Checks the mapping from system language to language code and the reading of a device language
 * from its name. Both fall back to English when they have no match, but only the name lookup logs
 * what it was given.
 */
#include <gtest/gtest.h>

#include "core/device/LanguageUtil.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

using platform::LanguageCode;
using platform::SystemLanguage;

TEST(LanguageUtilTest, LanguageCodesFollowTheTable) {
    // Catalan and Basque share the Spanish code, while Italian and Chinese have no row of their
    // own and end up as EN.
    const std::pair<SystemLanguage, LanguageCode> rows[] = {
        {SystemLanguage::Spanish, LanguageCode::ES}, {SystemLanguage::Catalan, LanguageCode::ES},
        {SystemLanguage::Basque, LanguageCode::ES},  {SystemLanguage::French, LanguageCode::FR},
        {SystemLanguage::German, LanguageCode::DE},  {SystemLanguage::Japanese, LanguageCode::JA},
        {SystemLanguage::Korean, LanguageCode::KO},  {SystemLanguage::Russian, LanguageCode::RU},
        {SystemLanguage::Italian, LanguageCode::EN}, {SystemLanguage::Chinese, LanguageCode::EN},
        {SystemLanguage::English, LanguageCode::EN},
    };
    for (const auto& [language, code] : rows) EXPECT_EQ(LanguageUtil::GetLanguageCode(language), code);
}

TEST(LanguageUtilTest, DeviceLanguageIsLoggedAndUnknownNamesReadAsEnglish) {
    platform::LogCapture log;
    EXPECT_EQ(LanguageUtil::GetDeviceLanguage("Spanish"), SystemLanguage::Spanish);
    EXPECT_TRUE(log.Contains("Android locale detected: Spanish"));
    EXPECT_EQ(log.Entries().size(), 1u);

    // Emptying the capture lets the next count start from zero.
    log.Clear();
    EXPECT_EQ(LanguageUtil::GetDeviceLanguage("Klingon"), SystemLanguage::English);
    EXPECT_TRUE(log.Contains("Android locale detected: Klingon"));
    // An unknown name adds a second line to the usual locale line.
    EXPECT_EQ(log.Entries().size(), 2u);
}

}  // namespace
}  // namespace core
