/*
 * Checks that a list of texts is turned into numbers as a whole, or not at all if one element
 * fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/text/StringArrayExtensions.h"

namespace core {
namespace {

TEST(StringArrayExtensionsTest, ArraysParseEveryElementOrNothing) {
    // Blanks around a number and a leading plus sign are accepted.
    EXPECT_EQ(StringArrayExtensions::ToIntegersArray({"1", " -2 ", "+3"}), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(StringArrayExtensions::ToFloatArray({"1.5", "-0.25"}), (std::vector<float>{1.5f, -0.25f}));
    EXPECT_FALSE(StringArrayExtensions::ToIntegersArray({"1", "2.5"}));
    // The number is well formed but larger than an int can hold, which counts as a failure.
    EXPECT_FALSE(StringArrayExtensions::ToIntegersArray({"99999999999"}));
    EXPECT_FALSE(StringArrayExtensions::ToFloatArray({"x"}));
}

}  // namespace
}  // namespace core
