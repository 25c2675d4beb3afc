/*
 * These tests fix the number and the names of some system languages, and show that parsing a name
 * is case-sensitive and answers nothing for an unknown one.
 */
#include <gtest/gtest.h>

#include "platform/localization/SystemLanguage.h"

namespace platform {
namespace {

TEST(SystemLanguageTest, NamesFollowTheEngineNumbering) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(ParseSystemLanguage("Spanish"), SystemLanguage::Spanish);
    EXPECT_EQ(ParseSystemLanguage("spanish"), std::nullopt);
}

}  // namespace
}  // namespace platform
