/*
 * Pins the text NumberFormatting::Format produces for standard formats such as N2 and F1, for
 * custom patterns such as #,0.00, and for input that fits neither. Rounding works on the shortest
 * decimal digits of the value, with halves going away from zero. The format then decides grouping
 * and decimals, and the culture object supplies the separators. Tables hold value, format and
 * expected text, and failures print the first two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/formatting/NumberFormatting.h"

namespace core {
namespace {

// A default-built info already has the comma, the dot and two decimals, so it serves as the
// English culture.
platform::NumberFormatInfo English() { return {}; }

// Differs from the default in its two separators alone; the sign and the number of decimals stay
// the same.
platform::NumberFormatInfo Spanish() {
    platform::NumberFormatInfo info;
    info.groupSeparator = ".";
    info.decimalSeparator = ",";
    return info;
}

TEST(NumberFormattingTest, DoublesRoundHalfAwayFromZeroAtTheLastShownDigit) {
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    // 1.005 is stored as slightly less than 1.005, so rounding the binary value would give 1.00;
    // the expected 1.01 comes from its decimal digits. A carry can lengthen the number and add a
    // group, as 999.5 to 1,000 does. A negative value that rounds to zero loses its sign.
    const Row rows[] = {
        {1.5, "N0", "2"},
        {2.5, "N0", "3"},
        {-2.5, "N0", "-3"},
        {0.5, "N0", "1"},
        {0.125, "N2", "0.13"},
        {-0.125, "N2", "-0.13"},
        {1.005, "N2", "1.01"},
        {2.675, "N2", "2.68"},
        {0.4999, "N0", "0"},
        {999.5, "N0", "1,000"},
        {999999.995, "N2", "1,000,000.00"},
        {-0.001, "N2", "0.00"},
        {0, "N2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {42.5, "N2", "42.50"},
        {99999999, "N0", "99,999,999"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {0.000123, "N5", "0.00012"},
        {5e-324, "N2", "0.00"},
        {123.456, "F1", "123.5"},
        {1234.5, "N", "1,234.50"},
        {1234.5, "n1", "1,234.5"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NumberFormatting::Format(row.value, row.format, English()), row.expected)
            << row.value << " " << row.format;
    }
}

TEST(NumberFormattingTest, LongPrecisionsStayStandardFormats) {
    // The three-character precision is read in full: 100 decimals are the 5 and 99 zeros.
    EXPECT_EQ(NumberFormatting::Format(0.5, "N100", English()), "0.5" + std::string(99, '0'));
    EXPECT_EQ(NumberFormatting::Format(1234.0, "F10", English()), "1234.0000000000");
}

TEST(NumberFormattingTest, FloatsRoundOnTheirOwnShortestDigits) {
    // A float must not be widened to double before its digits are taken. As a double, 0.1f would
    // show 0.1000000015 with ten decimals, and 2.675f would round down to 2.67.
    EXPECT_EQ(NumberFormatting::Format(1.2345679f, "N3", English()), "1.235");
    EXPECT_EQ(NumberFormatting::Format(2.675f, "N2", English()), "2.68");
    // Exact binary midpoints round away from zero.
    EXPECT_EQ(NumberFormatting::Format(2.5f, "N0", English()), "3");
    EXPECT_EQ(NumberFormatting::Format(-0.125f, "N2", English()), "-0.13");
    EXPECT_EQ(NumberFormatting::Format(999.999f, "N0", English()), "1,000");
    EXPECT_EQ(NumberFormatting::Format(0.1f, "N10", English()), "0.1000000000");
}

TEST(NumberFormattingTest, CustomPatternsGroupPadAndTrimOptionalDecimals) {
    struct Row {
        double value;
        const char* format;
        const char* expected;
    };
    // Each 0 is a digit that must appear, so 5 in 00 becomes 05, and the minus sign does not count
    // towards that width. A # after the point drops a trailing zero: 1.2 in 0.0# stays 1.2. The
    // comma turns on grouping, and other text such as pts is copied through.
    const Row rows[] = {
        {1234.5, "#,0.00", "1,234.50"},
        {1234567, "#,0", "1,234,567"},
        {5, "#0", "5"},
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {0, "#0", "0"},
        {1.25, "0.0#", "1.25"},
        {1.2, "0.0#", "1.2"},
        {1234, "0", "1234"},
        {0.5, "#,0", "1"},
        {12.3, "0.0 pts", "12.3 pts"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NumberFormatting::Format(row.value, row.format, English()), row.expected)
            << row.value << " " << row.format;
    }
}

TEST(NumberFormattingTest, CultureSuppliesTheSeparators) {
    EXPECT_EQ(NumberFormatting::Format(1234567.5, "N2", Spanish()), "1.234.567,50");
    EXPECT_EQ(NumberFormatting::Format(-1234, "N0", Spanish()), "-1.234");
}

TEST(NumberFormattingTest, NonFiniteValuesAndUnknownFormatsNeverFail) {
    EXPECT_EQ(NumberFormatting::Format(std::numeric_limits<double>::quiet_NaN(), "N2", English()), "NaN");
    EXPECT_EQ(NumberFormatting::Format(-std::numeric_limits<double>::infinity(), "N2", English()),
              "-Infinity");
    // An unknown letter falls back to grouped text with two decimals, and the 7 behind it is
    // ignored.
    EXPECT_EQ(NumberFormatting::Format(1234.5, "Q7", English()), "1,234.50");
    EXPECT_EQ(NumberFormatting::Format(1234.5, "", English()), "1,234.50");
    // The magnitude 2,147,483,648 does not fit an int, so the sign cannot be removed by negating
    // the value as an int.
    EXPECT_EQ(NumberFormatting::Format(std::numeric_limits<int>::min(), "N0", English()), "-2,147,483,648");
}

TEST(NumberFormattingTest, SignedPrecisionsAreRefusedAndHugeOnesHeld) {
    // "N-1" used to pass as -1 decimals and read past the end of an empty text.
    struct Row {
        const char* format;
        std::string expected;
    };
    // A signed precision makes the whole format unknown, so even F-5 comes back grouped with two
    // decimals. Oversized precisions keep their letter and are held at 100 decimals: the 5
    // followed by 99 zeros.
    const Row rows[] = {
        {"N-1", "1,234.50"},
        {"F-5", "1,234.50"},
        {"N+1", "1,234.50"},
        {"N1000000", "1,234.5" + std::string(99, '0')},
        {"F999999999", "1234.5" + std::string(99, '0')},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumberFormatting::Format(1234.5, row.format, English()), row.expected) << row.format;
    }
    platform::NumberFormatInfo negativeDefault;
    // A negative default from the culture counts as zero decimals, so 1234.5 rounds up to 1,235.
    negativeDefault.numberDecimalDigits = -3;
    EXPECT_EQ(NumberFormatting::Format(1234.5, "N", negativeDefault), "1,235");
}

}  // namespace
}  // namespace core
