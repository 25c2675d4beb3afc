/*
 * Checks two text helpers with tables of input and expected output. ToEnum looks a name up as
 * written, then in upper and in lower case, before using the fallback; ToDashSeparated puts
 * underscores at word breaks.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text/StringExtensions.h"

namespace core {
namespace {

// One name in upper, one in lower and one in mixed case, so that each of the three attempts has a
// name only it can match from other spellings.
enum class Grade { NORMAL, epic, Mixed };
// The unnamed parameter carries no value; its type selects the table for this enum.
constexpr auto JsonEnumNames(Grade) {
    return std::to_array<std::pair<Grade, std::string_view>>(
        {{Grade::NORMAL, "NORMAL"}, {Grade::epic, "epic"}, {Grade::Mixed, "Mixed"}});
}

TEST(StringExtensionsTest, ToEnumTriesTheTextThenUpperThenLowerCase) {
    struct Row {
        std::optional<std::string_view> text;
        Grade expected;
    };
    // The fallback is epic throughout, so missing, empty and unknown texts all expect it.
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

TEST(StringExtensionsTest, ToDashSeparatedMarksWordBreaksInside) {
    // A break lies where a capital follows a small letter, and an inner space becomes the
    // underscore itself. In "myHTTPServer" only the step from y to H qualifies; P to S is capital
    // to capital. Spaces at either end stay.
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

}  // namespace
}  // namespace core
