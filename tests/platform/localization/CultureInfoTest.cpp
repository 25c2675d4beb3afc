/*
 * These tests look up cultures by name in a built-in table and check their default regions and
 * number formats.
 */
#include <gtest/gtest.h>

#include "platform/localization/CultureInfo.h"

namespace platform {
namespace {

TEST(CultureInfoTest, NeutralCulturesLeadToTheirDefaultSpecificCulture) {
    EXPECT_EQ(CultureInfo::DefaultSpecificCulture("en").name, "en-US");
    EXPECT_EQ(CultureInfo::DefaultSpecificCulture("ja").name, "ja-JP");
    EXPECT_EQ(CultureInfo::DefaultSpecificCulture("xx").name, "");
}

TEST(CultureInfoTest, TableHoldsTheInvariantCultureFirstAndTheNumberFormats) {
    ASSERT_FALSE(CultureInfo::All().empty());
    // Compares addresses: the invariant culture is the table's first entry itself, not a copy.
    EXPECT_EQ(&CultureInfo::All().front(), &CultureInfo::Invariant());
    EXPECT_EQ(CultureInfo::Invariant().numberFormat.groupSeparator, ",");
    // Find answers null for a culture that is not in the table, as for en-GB below, so this must
    // hold before the result is dereferenced.
    ASSERT_NE(CultureInfo::Find("es-ES"), nullptr);
    EXPECT_EQ(CultureInfo::Find("es-ES")->numberFormat.groupSeparator, ".");
    EXPECT_EQ(CultureInfo::Find("es-ES")->numberFormat.decimalSeparator, ",");
    EXPECT_EQ(CultureInfo::Find("ja-JP")->numberFormat.currencySymbol, "\uFFE5");
    EXPECT_EQ(CultureInfo::Find("en-GB"), nullptr);
}

}  // namespace
}  // namespace platform
