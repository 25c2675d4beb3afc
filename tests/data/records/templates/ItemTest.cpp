/*
 * Checks how an Item turns its definition and record into typed values and stat modifiers. The
 * modifiers come from two parallel text lists in the record, and are built with the item and again
 * on Refresh. Texts that cannot be resolved are logged and do not stop the item from being built,
 * so the tests capture the log as well as the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/PercentageStatModifier.h"
#include "data/records/templates/Item.h"
#include "platform/log/LogCapture.h"

namespace data::records::templates {
namespace {

using stats::EStatValueType;
using stats::StatType;

// Names and values are paired by index. "dagger" is deliberately no known category, so building
// this item logs an error, and the stored level is 2.
std::shared_ptr<Item> MakeItem(std::vector<std::string> names, std::vector<std::string> values) {
    auto definition = std::make_shared<ItemStaticModel>();
    definition->id = "SWORD";
    definition->type = "slotItem";
    definition->categories = std::vector<std::string>{"WEAPON", "dagger", "ONE_HAND"};
    definition->crafting_cost = 7;
    auto record = std::make_shared<ItemDynamicModel>();
    record->id = "s1";
    record->templateId = "SWORD";
    record->level = 2;
    record->stats_modified = std::move(names);
    record->stats_modified_values = std::move(values);
    return std::make_shared<Item>(definition, record);
}

TEST(Item, ModifiersFollowTheRecordsNamedStatsInOrder) {
    platform::LogCapture log;
    // The empty, unknown and NONE names are skipped together with their values, leaving three of
    // six. A plain number adds, a leading * multiplies and a leading % gives a percentage.
    const auto item =
        MakeItem({"MAX_HP", "", "STRENGTH", "hp", "NONE", "MAX_HP"}, {"10", "5", "7", "*0.5", "3", "%20"});
    const auto& modifiers = item->GetModifiers();
    ASSERT_EQ(modifiers.size(), 3u);
    // Applied to the dereferenced pointer, typeid gives the class of the object and not that of
    // the pointer's declared type.
    EXPECT_EQ(typeid(*modifiers[0]), typeid(stats::AddStatModifier));
    EXPECT_EQ(modifiers[0]->type, &StatType::MAX_HP());
    EXPECT_FLOAT_EQ(modifiers[0]->GetValue(), 10);
    EXPECT_EQ(modifiers[0]->valueType, EStatValueType::Equipped);
    EXPECT_EQ(typeid(*modifiers[1]), typeid(stats::MultiplyStatModifier));
    EXPECT_EQ(modifiers[1]->type, &StatType::HP());
    EXPECT_EQ(modifiers[1]->valueType, EStatValueType::Equipped);
    EXPECT_EQ(typeid(*modifiers[2]), typeid(stats::PercentageStatModifier));
    // The percentage applies at the Modified stage, unlike the other two, which apply at Equipped.
    EXPECT_EQ(modifiers[2]->valueType, EStatValueType::Modified);
    for (const auto& m : modifiers) EXPECT_FALSE(m->IsPermanent);
    EXPECT_TRUE(log.ContainsSubstring("STRENGTH is not defined"));  // unknown names are reported

    // Refresh rebuilds from the record as it is now; a missing value gives no modifier and a line.
    item->Data->stats_modified = std::vector<std::string>{"HP", "MAX_HP"};
    // Two names but one value: HP gets -2 as an ordinary addition, and MAX_HP is left without a
    // value.
    item->Data->stats_modified_values = std::vector<std::string>{"-2"};
    // Emptied so that the warning counted below belongs to Refresh alone.
    log.Clear();
    item->Refresh();
    ASSERT_EQ(item->GetModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(item->GetModifiers()[0]->GetValue(), -2);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
}

TEST(Item, ReadsItsDefinitionAndRecord) {
    platform::LogCapture log;
    const auto item = MakeItem({}, {});
    EXPECT_EQ(item->Type, &ItemType::SLOTITEM());
    // An unknown category keeps its place as NONE, so the list stays as long as the one in the
    // definition.
    EXPECT_EQ(item->Categories,
              (std::vector<const ItemCategory*>{&ItemCategory::WEAPON(), &ItemCategory::NONE(),
                                                &ItemCategory::ONE_HAND()}));
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);  // "dagger"
    EXPECT_TRUE(item->HasCategory(ItemCategory::ONE_HAND()));
    EXPECT_FALSE(item->HasCategory(ItemCategory::HEAD()));

    // Level reads one above the stored number: the record holds 2.
    EXPECT_EQ(item->Level(), 3);
    item->LevelUp();
    EXPECT_EQ(item->Level(), 4);
    item->SetLevel(1);  // stored as given
    EXPECT_EQ(item->Data->level, 1);
    EXPECT_EQ(item->Id(), "s1");
    item->SetId("s2");
    EXPECT_EQ(item->Data->id, "s2");
    EXPECT_EQ(item->GetCraftingCost(), 7);
    EXPECT_EQ(item->GetCraftingCurrency(), std::nullopt);

    // Both parts may be null; the item then reads as empty instead of failing.
    const Item bare(nullptr, nullptr);
    EXPECT_EQ(bare.Type, &ItemType::NONE());
    EXPECT_TRUE(bare.GetModifiers().empty());
    EXPECT_EQ(bare.Id(), "");
    EXPECT_EQ(bare.Quantity(), 0);
}

}  // namespace
}  // namespace data::records::templates
