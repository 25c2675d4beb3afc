/*
 * Feeds tables of texts to the two parsers and checks what they fall back to when a text does not
 * fit: value zero for an enumeration, -1 for a number.
 */
#include <gtest/gtest.h>

#include "salon/rules/utilities/StringExtensions.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {
namespace {

TEST(StringExtensionsTest, EnumerationsAreReadByExactNameElseValueZero) {
    struct Row {
        const char* text;
        eZoneType expected;
    };
    const Row rows[] = {
        {"ChairCut", eZoneType::ChairCut}, {"TavernCounter", eZoneType::TavernCounter},
        {"chaircut", eZoneType::Unknown},  {"ChairCut ", eZoneType::Unknown},
        {"", eZoneType::Unknown},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StringExtensions::ToEnumType<eZoneType>(row.text), row.expected);
    }
}

TEST(StringExtensionsTest, LastWordIsReadAsAWholeNumber) {
    struct Row {
        const char* text;
        int expected;
    };
    // The part after the last separator must be a number to its last character and fit an int: 1x
    // and 99999999999 give -1, while -3 keeps its sign. Without a separator the entire text is the
    // word, as with 12.
    const Row rows[] = {
        {"B_CHAIR_CUT_12", 12}, {"B_CHAIR_CUT_A", -1}, {"12", 12}, {"B_CHAIR_", -1},
        {"B_CHAIR_1x", -1},     {"B_CHAIR_-3", -3},    {"", -1},   {"B_CHAIR_99999999999", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StringExtensions::LastWordToNumber(row.text, '_'), row.expected);
    }
    EXPECT_EQ(StringExtensions::ToStringLower("B_Chair"), "b_chair");
}

}  // namespace
}  // namespace salon::rules
