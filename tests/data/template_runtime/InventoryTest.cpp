/*
 * Checks how an inventory assigns items to slots, stacks them, finds them and lets them go. Slots
 * hold item ids, and the items themselves are kept in a warehouse the inventory shares with the
 * rig, so leaving a slot and ceasing to exist are separate events. Slot categories decide where an
 * item may go, and an item whose template is already inside is stacked rather than given a slot.
 * Several lookups go by template and can answer with a different item's slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/template_runtime/Inventory.h"
#include "data/template_runtime/TemplateModelRig.h"
#include "platform/log/LogCapture.h"

namespace data::records::templates {
namespace {

// Sizes 4 and 6 give six categories from the start, although Size() is still 4 at the first level.
// Slot 0 takes WEAPON, and slots 1 to 5 repeat ALL, the last group. Categories are shared objects,
// so they're compared by address.
TEST(Inventory, SlotCategoriesCoverTheLargestLevelAndRepeatTheLastGroup) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {4, 6}, {"WEAPON", "ALL"});
    ASSERT_EQ(inventory->CategoriesAllowed.size(), 6u);
    EXPECT_EQ(inventory->CategoriesAllowed[0], &ItemCategory::WEAPON());
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(inventory->CategoriesAllowed[i], &ItemCategory::ALL());

    EXPECT_EQ(inventory->Size(), 4);
    EXPECT_EQ(inventory->UpgradeCost(), 10);
    inventory->Data->level = 5;  // beyond the lists: their last entries
    EXPECT_EQ(inventory->Size(), 6);
    EXPECT_EQ(inventory->UpgradeCost(), 20);

    EXPECT_TRUE(rig.MakeInventory("empty", "EMPTY", {}, {"ALL"})->CategoriesAllowed.empty());
}

// The sword has two categories, and one match is enough for slot 0. The potion fits neither WEAPON
// nor HEAD and takes slot 2, which leaves nothing for the boots that come later.
TEST(Inventory, ItemsGoToTheLowestSlotTheirCategoryAdmits) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {3}, {"WEAPON", "HEAD", "ALL"});
    const auto potion = rig.MakeItem("p1", "POTION", {"CONSUMABLE"});
    const auto sword = rig.MakeItem("s1", "SWORD", {"WEAPON", "ONE_HAND"});
    const auto helmet = rig.MakeItem("h1", "HELMET", {"HEAD"});
    const auto boots = rig.MakeItem("b1", "BOOTS", {"FEET"});

    EXPECT_EQ(inventory->FindFreeValidSlotForItem(potion), 2);
    EXPECT_TRUE(inventory->AddItem(potion));
    EXPECT_TRUE(inventory->AddItem(sword));
    EXPECT_TRUE(inventory->AddItem(helmet));
    EXPECT_EQ(inventory->GetSlotPostion("p1"), 2);
    EXPECT_EQ(inventory->GetSlotPostion("s1"), 0);
    EXPECT_EQ(inventory->GetSlotPostion("h1"), 1);
    EXPECT_EQ(inventory->GetItemBySlotPosition(0), sword);
    EXPECT_EQ(inventory->GetItemById("h1"), helmet);
    // The items come in the order they were added, not in slot order, which would be sword,
    // helmet, potion.
    EXPECT_EQ(inventory->GetItems(), (std::vector<std::shared_ptr<Item>>{potion, sword, helmet}));

    // Refusals: no admitting slot left, the same item twice, and an occupied slot of another template.
    EXPECT_FALSE(inventory->CanStoreItem(boots));
    EXPECT_FALSE(inventory->AddItem(boots));
    EXPECT_FALSE(inventory->AddItem(sword));
    EXPECT_FALSE(inventory->AddItemAtSlot(2, boots));
    EXPECT_FALSE(inventory->IsValidSlot(3, potion));
    EXPECT_FALSE(inventory->IsValidSlot(0, nullptr));
    // The refused calls left the three stored items as they were.
    EXPECT_EQ(inventory->Data->Count(), 3);
}

// A quantity below 1 still adds one, so the stack goes from 2 to 5, 6 and 7. AddItem returns true
// although the new item's id never enters the inventory; its slot is found through the template.
TEST(Inventory, ASecondItemOfATemplateInsideIsStackedOntoTheFirst) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {4}, {"ALL"});
    const auto first = rig.MakeItem("p1", "POTION", {"CONSUMABLE"}, 2);
    ASSERT_TRUE(inventory->AddItem(first));

    struct Case {
        int quantity, added;
    };
    int expected = 2;
    int n = 2;
    for (const Case c : {Case{3, 3}, Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE(c.quantity);
        const auto more = rig.MakeItem("p" + std::to_string(n++), "POTION", {"CONSUMABLE"}, c.quantity);
        EXPECT_TRUE(inventory->AddItem(more));
        expected += c.added;
        EXPECT_EQ(first->Quantity(), expected);
        EXPECT_EQ(inventory->Data->Count(), 1);
        EXPECT_FALSE(inventory->Contains(more->Id()));
        EXPECT_EQ(inventory->GetSlotPostion(more), 0);  // where it was stacked
    }
}

TEST(Inventory, AddingAtASlotReportsWhetherTheItemWasStored) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {3}, {"WEAPON", "ALL"});
    const auto potion = rig.MakeItem("p1", "POTION", {"CONSUMABLE"});
    EXPECT_FALSE(inventory->AddItemAtSlot(0, potion));  // a weapon slot
    EXPECT_TRUE(inventory->AddItemAtSlot(2, potion));
    EXPECT_EQ(inventory->GetSlotPostion("p1"), 2);
    // Slot 1 is free and would admit the potion, so the refusal comes from the item being inside
    // at slot 2.
    EXPECT_FALSE(inventory->AddItemAtSlot(1, potion));  // already inside
}

TEST(Inventory, ItemByTemplatePrefersOneWithAQuantity) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {4}, {"ALL"});
    const auto empty = rig.MakeItem("a", "GEM", {"CRAFTING"}, 0);
    const auto full = rig.MakeItem("b", "GEM", {"CRAFTING"}, 3);
    const auto alsoEmpty = rig.MakeItem("c", "GEM", {"CRAFTING"}, 0);
    // Slots are set by id here because AddItem would stack the three gems into one slot.
    inventory->SetOrRemoveSlot(0, "a");
    inventory->SetOrRemoveSlot(1, "c");
    EXPECT_EQ(inventory->GetitemByTemplate("GEM"), alsoEmpty);  // none with a quantity: the last found
    inventory->SetOrRemoveSlot(3, "b");
    EXPECT_EQ(inventory->GetitemByTemplate("GEM"), full);
    EXPECT_EQ(inventory->GetitemByTemplate("ORE"), nullptr);

    // The slot of an item is the one of the template's item found first with a quantity.
    EXPECT_EQ(inventory->GetSlotPostion(empty), 3);
    // A missing id empties the slot, bringing the count from 3 to 2.
    inventory->SetOrRemoveSlot(1, std::nullopt);
    EXPECT_EQ(inventory->Data->Count(), 2);
}

// Remove takes the shield out of its slot but keeps it in the warehouse along with its record.
// RemoveSlot also deletes the sword from the warehouse and its record from the dynamic model, so
// it's the call that ends an item's existence.
TEST(Inventory, RemovingASlotDropsTheItemButRemovingAnItemOnlyEmptiesItsSlot) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {3}, {"ALL"});
    const auto sword = rig.MakeItem("s1", "SWORD", {"WEAPON"});
    const auto shield = rig.MakeItem("d1", "SHIELD", {"SHIELD"});
    ASSERT_TRUE(inventory->AddItem(sword));
    ASSERT_TRUE(inventory->AddItem(shield));

    inventory->Remove(shield);
    EXPECT_FALSE(inventory->Contains("d1"));
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("d1")), shield);
    EXPECT_TRUE(rig.dynamics->HasItemRecord("d1"));

    inventory->RemoveSlot(0);
    EXPECT_FALSE(inventory->Contains("s1"));
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("s1")), nullptr);
    EXPECT_FALSE(rig.dynamics->HasItemRecord("s1"));
    EXPECT_TRUE(rig.dynamics->HasItemRecord("d1"));

    platform::LogCapture log;
    inventory->RemoveSlot(0);  // already empty: nothing more to drop, nothing to complain about
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(rig.dynamics->HasItemRecord("d1"));
    EXPECT_EQ(inventory->GetSlotPostion("s1"), -1);
}

// The lookup has a side effect: even when it answers -1, the item it was given ends up in the
// warehouse. The item is built by hand instead of by the rig, so nothing else here has registered
// it.
TEST(Inventory, SlotOfAnItemWhoseTemplateIsNotInsideRegistersTheItem) {
    datatest::TemplateModelRig rig;
    const auto inventory = rig.MakeInventory("bag", "BAG", {3}, {"ALL"});
    auto record = std::make_shared<ItemDynamicModel>();
    record->id = "loose";
    record->templateId = "ROPE";
    const auto loose = std::make_shared<Item>(std::make_shared<ItemStaticModel>(), record);
    EXPECT_EQ(inventory->GetSlotPostion(loose), -1);
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("loose")), loose);
}

}  // namespace
}  // namespace data::records::templates
