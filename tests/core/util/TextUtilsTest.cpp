/*
 * Pins down the edge cases of the text helpers: enum parsing with a fallback, word separation,
 * array parsing, joining and null tests. The functions are called directly and share no state, so
 * the tables of input and expected output are the whole specification.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/util/TextUtils.h"

namespace core::util {
namespace {

enum class Grade { NORMAL, epic, Mixed };
// The unnamed parameter just selects the overload for Grade. The names deliberately mix upper,
// lower and mixed case so that each lookup attempt has something to hit.
constexpr auto JsonEnumNames(Grade) {
    return std::to_array<std::pair<Grade, std::string_view>>(
        {{Grade::NORMAL, "NORMAL"}, {Grade::epic, "epic"}, {Grade::Mixed, "Mixed"}});
}

TEST(TextUtilsTest, ToEnumTriesTheTextThenUpperThenLowerCase) {
    struct Row {
        std::optional<std::string_view> text;
        Grade expected;
    };
    // "normal" is found after upper-casing and "EPIC" after lower-casing. Absent, empty and
    // unknown text all give the fallback passed in, here epic.
    const Row rows[] = {
        {"normal", Grade::NORMAL},   {"EPIC", Grade::epic}, {"Mixed", Grade::Mixed},
        {"mixed", Grade::epic},  // neither "mixed" nor "MIXED" names Mixed
        {std::nullopt, Grade::epic}, {"", Grade::epic},     {"unknown", Grade::epic},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StringExtensions::ToEnum(row.text, Grade::epic), row.expected)
            << row.text.value_or("<none>");
    }
}

TEST(TextUtilsTest, ToDashSeparatedMarksWordBreaksInside) {
    // A break needs a lower-case letter before the capital: "myHTTPServer" is split between y and
    // H, but not between P and S. A space inside becomes an underscore, while spaces at either end
    // stay.
    const std::pair<const char*, const char*> rows[] = {
        {"HelloWorld", "Hello_World"},
        {"Hello World", "Hello_World"},
        {"AB", "AB"},
        {"a", "a"},
        {"", ""},
        {"aB", "aB"},  // the last character is copied as it is
        {" x ", " x "},
        {"myHTTPServer", "my_HTTPServer"},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(StringExtensions::ToDashSeparated(text), expected) << text;
}

TEST(TextUtilsTest, ArraysParseEveryElementOrNothing) {
    // Surrounding spaces and a leading plus sign are accepted.
    EXPECT_EQ(StringArrayExtensions::ToIntegersArray({"1", " -2 ", "+3"}), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(StringArrayExtensions::ToFloatArray({"1.5", "-0.25"}), (std::vector<float>{1.5f, -0.25f}));
    // One bad element discards the whole result, even though "1" parses. The next input consists
    // of digits alone but does not fit in an int.
    EXPECT_FALSE(StringArrayExtensions::ToIntegersArray({"1", "2.5"}));
    EXPECT_FALSE(StringArrayExtensions::ToIntegersArray({"99999999999"}));
    EXPECT_FALSE(StringArrayExtensions::ToFloatArray({"x"}));
}

TEST(TextUtilsTest, ToReadableStringJoinsWithoutTheTrailingSeparator) {
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<int>{}, ", "), "");
    // A null element contributes empty text but keeps its place, hence two separators in a row.
    const std::vector<std::shared_ptr<std::string>> withNull{std::make_shared<std::string>("a"), nullptr,
                                                             std::make_shared<std::string>("b")};
    EXPECT_EQ(EnumerableExtensions::ToReadableString(withNull, "|"), "a||b");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<bool>{true, false}, " "), "True False");
}

TEST(TextUtilsTest, IsNullIsAPlainReferenceTest) {
    int x = 0;
    EXPECT_TRUE(ObjectExtensions::IsNull(static_cast<int*>(nullptr)));
    EXPECT_FALSE(ObjectExtensions::IsNull(&x));
    EXPECT_TRUE(ObjectExtensions::IsNull(std::shared_ptr<int>()));
}

}  // namespace
}  // namespace core::util
