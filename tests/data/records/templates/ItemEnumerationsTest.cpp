/*
 * Checks that item types and categories parse from loosely written names, and that an unknown name
 * falls back to NONE with one logged error. Results are compared by address, because each member
 * is a single shared object.
 */
#include <gtest/gtest.h>

#include "data/records/templates/ItemCategory.h"
#include "data/records/templates/ItemType.h"
#include "platform/log/LogCapture.h"

namespace data::records::templates {
namespace {

using core::EnumBaseType;

TEST(ItemEnumerations, ParseByTrimmedNameIgnoringCaseAndUnknownNamesGiveNone) {
    platform::LogCapture log;
    EXPECT_EQ(EnumBaseType::Parse<ItemType>(" petFragment "), &ItemType::PETFRAGMENT());
    EXPECT_EQ(EnumBaseType::Parse<ItemCategory>("one_hand"), &ItemCategory::ONE_HAND());
    EXPECT_EQ(EnumBaseType::Parse<ItemCategory>("ALL"), &ItemCategory::ALL());
    // Checked before the unknown name is parsed, so the error counted below can only come from
    // "dragon".
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(EnumBaseType::Parse<ItemType>("dragon"), &ItemType::NONE());
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_FALSE(ItemType::CHEST() == ItemCategory::CHEST());  // same name, different members
}

}  // namespace
}  // namespace data::records::templates
