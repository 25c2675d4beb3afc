/*
 * Checks number texts with grouped thousands, once in the device language's style and once with
 * fixed spaces.
 */
#include <gtest/gtest.h>

#include "core/formatting/DoubleExtensions.h"

namespace core {
namespace {

TEST(DoubleExtensionsTest, DotSeparatedFollowsTheDeviceLanguage) {
    platform::Localization tables;
    EXPECT_EQ(DoubleExtensions::ToDotSeparated(tables, 1234.5), "1,234.50");
    tables.SetDeviceLanguage(platform::SystemLanguage::German);
    EXPECT_EQ(DoubleExtensions::ToDotSeparated(tables, 1234.5), "1.234,50");
    // N0 drops the decimals, and 1234.5 rounds up to 1235.
    EXPECT_EQ(DoubleExtensions::ToDotSeparated(tables, 1234.5, "N0"), "1.235");
}

TEST(DoubleExtensionsTest, SpaceSeparatedIgnoresTheDeviceLanguage) {
    EXPECT_EQ(DoubleExtensions::ToSpaceSeparated(1234.5), "1 234.50");
    // The fraction .125 is an exact midpoint and rounds away from zero to .13.
    EXPECT_EQ(DoubleExtensions::ToSpaceSeparated(-1234567.125), "-1 234 567.13");
}

}  // namespace
}  // namespace core
