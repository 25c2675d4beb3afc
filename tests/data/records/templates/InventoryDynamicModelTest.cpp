/*
 * Checks the slot table of an inventory record, both when it is filled from JSON and when it is
 * edited slot by slot, and then the read-only accessors of the character and item definitions.
 * Slots are identified by position, so setting or reading a position twice leaves one slot. Failed
 * lookups return a null slot, which callers can use without a pointer check.
 */
#include <gtest/gtest.h>

#include "core/json/IJsonSystem.h"
#include "data/JsonServiceFixture.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "data/records/templates/ItemStaticModel.h"

namespace data::records::templates {
namespace {

TEST(InventoryDynamicModel, ReadingSlotsReplacesTheTableWhole) {
    const auto json = datatest::MakeJsonSystem();
    InventoryDynamicModel inventory;
    inventory.SetSlot(0, "a");
    inventory.SetSlot(1, "b");
    inventory.SetSlot(2, "c");
    // Populating works on the existing object, yet positions 0 and 1 must vanish: the list that is
    // read is not merged with the old one.
    ASSERT_TRUE(json->PopulateObject(R"({"slots":[{"position":2,"itemId":"sword"}]})", inventory));
    EXPECT_EQ(inventory.Count(), 1);
    EXPECT_EQ(inventory.GetSlotByPosition(2).itemId, "sword");
    // The addresses are compared, so an absent position must give the shared null slot itself and
    // not a copy.
    EXPECT_EQ(&inventory.GetSlotByPosition(0), &Slot::NullSlot());

    // A position listed twice keeps the later slot.
    ASSERT_TRUE(json->PopulateObject(
        R"({"slots":[{"position":4,"itemId":"x"},{"position":1},{"position":4,"itemId":"y"}]})", inventory));
    // Three entries with position 4 listed twice leave two slots. The entry without an itemId
    // still counts and reads as an empty id.
    EXPECT_EQ(inventory.Count(), 2);
    EXPECT_EQ(inventory.GetSlotByPosition(4).itemId, "y");
    EXPECT_EQ(inventory.GetSlotByPosition(1).itemId, "");
}

TEST(InventoryDynamicModel, SlotOperationsKeepTableOrder) {
    InventoryDynamicModel inventory;
    inventory.SetSlot(5, "potion");
    inventory.SetSlot(1, "potion");
    inventory.SetSlot(5, "shield");  // replaces in place
    EXPECT_EQ(inventory.Count(), 2);
    // Position 5 held the first potion until the shield replaced it, so the search now finds
    // position 1.
    EXPECT_EQ(inventory.GetSlotByItemId("potion").position, 1);
    EXPECT_EQ(inventory.GetSlotByItemId("shield").position, 5);
    // Position -1 marks the slot returned for an item that is not in the table.
    EXPECT_EQ(inventory.GetSlotByItemId("none").position, -1);

    // An empty item id means removal here; any other id sets the slot.
    inventory.SetOrRemoveSlot(5, "");
    EXPECT_EQ(inventory.Count(), 1);
    inventory.SetOrRemoveSlot(3, "helmet");
    inventory.RemoveSlot(inventory.GetSlotByItemId("potion"));
    EXPECT_EQ(inventory.Count(), 1);
    EXPECT_EQ(inventory.GetSlotByPosition(3).itemId, "helmet");
    inventory.RemoveSlot(42);  // absent: nothing happens
    EXPECT_EQ(inventory.Count(), 1);
}

TEST(TemplateDefinitions, ReadOnlyListsAreCopiesWithTheirAbsentForms) {
    CharacterStaticModel character;
    EXPECT_EQ(character.EvolutionResources(), std::vector<std::string>(10));
    EXPECT_FALSE(character.HP().has_value());
    character.hp = std::vector<int>{5, 50};
    auto copy = character.HP();
    // Growing the returned list must not reach the definition, which keeps its two entries.
    copy->push_back(9);
    EXPECT_EQ(character.hp->size(), 2u);

    ItemStaticModel item;
    // The price is the first list entry, and both an absent and an empty list read as 0.
    EXPECT_EQ(item.SellPrice(), 0);
    item.sell_price = std::vector<int>{};
    EXPECT_EQ(item.SellPrice(), 0);
    item.sell_price = std::vector<int>{40, 60};
    EXPECT_EQ(item.SellPrice(), 40);
    EXPECT_TRUE(item.FindInLevels().empty());
    EXPECT_TRUE(item.find_in_levels.has_value());  // stored once asked for
}

}  // namespace
}  // namespace data::records::templates
