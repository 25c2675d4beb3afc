/*
 * Checks the joining of a sequence into one text, including empty sequences, null pointers and
 * booleans.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/EnumerableExtensions.h"

namespace core {
namespace {

TEST(EnumerableExtensionsTest, ToReadableStringJoinsWithoutTheTrailingSeparator) {
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<int>{}, ", "), "");
    const std::vector<std::shared_ptr<std::string>> withNull{std::make_shared<std::string>("a"), nullptr,
                                                             std::make_shared<std::string>("b")};
    // A null element adds no text but keeps its separator, hence the two bars in a row.
    EXPECT_EQ(EnumerableExtensions::ToReadableString(withNull, "|"), "a||b");
    // vector<bool> yields proxy objects instead of real bools, and they must still print as True
    // and False.
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<bool>{true, false}, " "), "True False");
}

}  // namespace
}  // namespace core
