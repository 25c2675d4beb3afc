/*
 * Checks how a character gets its health from a curve and a range, and how the items in its
 * inventories change that health. A factory combines a definition, a record and the inventories it
 * finds by id; the curve gives the starting MAX_HP and HP, and equipped items then add modifiers
 * to them. Inventories that affect their owner have their items equipped during creation, while
 * other items have to be equipped by an explicit call. The last test builds the same objects
 * through the container instead of by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/template_runtime/Character.h"
#include "data/template_runtime/CharacterFactory.h"
#include "data/template_runtime/TemplateModelRig.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace data::records::templates {
namespace {

using stats::StatType;

std::shared_ptr<CharacterStaticModel> Definition(std::vector<int> hp, int maxLevel) {
    auto definition = std::make_shared<CharacterStaticModel>();
    definition->id = "KNIGHT";
    definition->hp = std::move(hp);
    definition->max_level = maxLevel;
    definition->hp_curve = "hp";
    return definition;
}

std::shared_ptr<CharacterDynamicModel> Record(int level, std::vector<std::string> inventories = {}) {
    auto record = std::make_shared<CharacterDynamicModel>();
    record->id = "c1";
    record->templateId = "KNIGHT";
    record->level.SetValue(level);
    record->inventories = std::move(inventories);
    return record;
}

// A curve of n zeros with one value at index at, which must lie in 0 to n - 1. Reading a
// neighbouring entry then gives the bottom of the range and not the expected number.
std::vector<float> Curve(int n, int at, float value) {
    std::vector<float> curve(static_cast<std::size_t>(n), 0.0f);
    curve[static_cast<std::size_t>(at)] = value;
    return curve;
}

// The index is level x n / max_level, truncated and clamped to the curve; health is 100 + 400 x
// entry, rounded up. Level 5 of 10 on 11 entries gives 5.5, so entry 5, and 0.5 makes 300, while
// 0.5005 makes 300.2 and so 301. Level 10 of 10 on 4 entries gives 4, clamped to 3, and 0.75 makes
// 400. A max_level of 0 can't be divided by and takes entry 0.
TEST(Character, MaxHpIsTheHpRangeReadOnTheCurveAtTheLevel) {
    struct Case {
        std::string name;
        int maxLevel, level;
        std::vector<float> curve;
        float expected;
    };
    const std::vector<Case> cases = {
        {"level 5 of 10 on 11 entries reads entry 5", 10, 5, Curve(11, 5, 0.5f), 300},
        {"a fraction is raised to the next whole number", 10, 5, Curve(11, 5, 0.5005f), 301},
        {"level x n / max_level truncates", 10, 3, Curve(4, 1, 0.25f), 200},
        {"max_level 0 takes the first entry", 0, 7, Curve(3, 0, 1.0f), 500},
        {"beyond the last entry is clamped", 10, 10, Curve(4, 3, 0.75f), 400},
        {"a negative level is clamped to the first", 10, -3, Curve(4, 0, 0.0f), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        datatest::TemplateModelRig rig;
        rig.statics->AddCurve("hp", c.curve);
        template_runtime::CharacterFactory factory(rig.statics, rig.inventories);
        const auto character = factory.Create(Definition({100, 500}, c.maxLevel), Record(c.level));
        EXPECT_FLOAT_EQ(character->MAX_HP->GetBaseValue(), c.expected);
        EXPECT_FLOAT_EQ(character->HP->GetCurrentValue(), c.expected);
        EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), c.expected);
    }
}

TEST(Character, MissingCurveOrRangeGivesNoHealthAndALine) {
    datatest::TemplateModelRig rig;
    template_runtime::CharacterFactory factory(rig.statics, rig.inventories);
    platform::LogCapture log;
    const auto noCurve = factory.Create(Definition({100, 500}, 10), Record(1));
    EXPECT_FLOAT_EQ(noCurve->GetStatValue(StatType::MAX_HP()), 0);
    EXPECT_TRUE(log.ContainsSubstring("#Character# c1[KNIGHT]"));

    // With the curve now present, the single-number hp range is the one thing wrong. The log is
    // cleared so that the count covers this case alone.
    rig.statics->AddCurve("hp", {1.0f});
    log.Clear();
    const auto noRange = factory.Create(Definition({100}, 10), Record(1));
    EXPECT_FLOAT_EQ(noRange->GetStatValue(StatType::HP()), 0);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

// Gear affects its owner and the bag doesn't, so the potion starts out unequipped. The rig member
// must stay first, because the initializers below it call into it.
struct EquipRig {
    datatest::TemplateModelRig rig;
    std::shared_ptr<template_runtime::Inventory> gear =
        rig.MakeInventory("inv-gear", "GEAR", {3}, {"ALL"}, true);
    std::shared_ptr<template_runtime::Inventory> bag =
        rig.MakeInventory("inv-bag", "BAG", {3}, {"ALL"}, false);
    std::shared_ptr<Item> sword = rig.MakeItem("s1", "SWORD", {"WEAPON"}, 1, {"MAX_HP"}, {"50"});
    std::shared_ptr<Item> amulet =
        rig.MakeItem("a1", "AMULET", {"HEAD"}, 1, {"MAX_HP", "HP"}, {"*0.5", "-20"});
    std::shared_ptr<Item> potion = rig.MakeItem("p1", "POTION", {"CONSUMABLE"}, 1, {"HP"}, {"1000"});

    EquipRig() {
        rig.statics->AddCurve("hp", Curve(11, 5, 0.5f));  // MAX_HP and HP start at 300
        gear->AddItem(sword);
        gear->AddItem(amulet);
        bag->AddItem(potion);
    }
    std::shared_ptr<template_runtime::Character> Make() {
        template_runtime::CharacterFactory factory(rig.statics, rig.inventories);
        return factory.Create(Definition({100, 500}, 10), Record(5, {"inv-gear", "missing", "inv-bag"}));
    }
};

// The factor works on the curve's 300 and not on 350, which would give 525. HP has modifiers of
// its own: the amulet's -20 makes 280, and the raised MAX_HP doesn't lift it.
TEST(Character, ItemsOfOwnerAffectingInventoriesAreEquippedAtOnce) {
    EquipRig f;
    const auto character = f.Make();
    EXPECT_EQ(character->EquippedItems(), (std::vector<std::shared_ptr<Item>>{f.sword, f.amulet}));
    EXPECT_FLOAT_EQ(character->MAX_HP->GetBaseValue(), 500);  // 300 + 50 + 300 x 0.5
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::HP()), 280);
    EXPECT_EQ(character->GetInventoryByTemplate("BAG"), f.bag);
    EXPECT_EQ(character->GetInventoryByTemplate("NONE"), nullptr);

    character->UnEquipitem(f.amulet);
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 350);
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::HP()), 300);
    character->UnEquipitem(f.amulet);  // not equipped: nothing
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 350);

    // An item from the bag can still be equipped by hand. HP becomes 300 + 1000, so it isn't
    // capped at the MAX_HP of 350; null is ignored.
    character->EquipItem(f.potion);
    character->EquipItem(nullptr);
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::HP()), 1300);
    EXPECT_EQ(character->EquippedItems().size(), 2u);
}

// The hand-equipped potion goes, as the bag doesn't affect the owner. The second call would double
// the modifiers if the first set weren't removed: MAX_HP must keep two, +50 and x 0.5.
TEST(Character, EquipAllItemsUnequipsEverythingFirst) {
    EquipRig f;
    const auto character = f.Make();
    character->EquipItem(f.potion);
    character->EquipAllItems();
    character->EquipAllItems();
    EXPECT_EQ(character->EquippedItems(), (std::vector<std::shared_ptr<Item>>{f.sword, f.amulet}));
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 500);
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::HP()), 280);
    EXPECT_EQ(character->MAX_HP->GetModifiers(stats::EStatValueType::Equipped).size(), 2u);

    // Removing the items undoes their modifiers completely, back to the 300 from the curve.
    character->UnEquipItems(character->EquippedItems());
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 300);
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::HP()), 300);
}

// The second BAG is dropped, and the unknown id is skipped without ending the walk, as the CHEST
// after it is still entered. Together they cause one error line. Health is 0 + 10 x 0.5 = 5.
TEST(CharacterFactory, EntersInventoriesByTemplateKeepingTheFirstOfATemplate) {
    datatest::TemplateModelRig rig;
    rig.statics->AddCurve("hp", {0.5f});
    const auto first = rig.MakeInventory("i1", "BAG", {1}, {"ALL"});
    rig.MakeInventory("i2", "BAG", {1}, {"ALL"});
    const auto chest = rig.MakeInventory("i3", "CHEST", {1}, {"ALL"});
    template_runtime::CharacterFactory factory(rig.statics, rig.inventories);
    platform::LogCapture log;
    const auto character = factory.Create(Definition({0, 10}, 1), Record(0, {"i1", "i2", "gone", "i3"}));
    EXPECT_EQ(character->GetInventories().size(), 2u);
    EXPECT_EQ(character->GetInventoryByTemplate("BAG"), first);
    EXPECT_EQ(character->GetInventoryByTemplate("CHEST"), chest);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(character->GetLeveling().contains("hp"));
    EXPECT_EQ(character->ToString(), "c1[KNIGHT]");
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 5);
}

// The container is bound to the rig's own warehouses and models, so the rig shows what
// container-built objects did to them.
TEST(CharacterFactory, ContainerHandsTheModelsTheirCollaborators) {
    datatest::TemplateModelRig rig;
    rig.statics->AddCurve("hp", {1.0f});
    platform::DiContainer container;
    container.Bind<gamedata::IWarehouse<Item>>().FromInstance(rig.items);
    container.Bind<gamedata::IWarehouse<template_runtime::Inventory>>().FromInstance(rig.inventories);
    container.Bind<gamedata::IGameStaticModel>().FromInstance(rig.statics);
    container.Bind<gamedata::IGameDynamicModel>().FromInstance(rig.dynamics);
    container.BindFactory<template_runtime::Inventory, std::shared_ptr<InventoryStaticModel>,
                          std::shared_ptr<InventoryDynamicModel>>();
    container.Bind<template_runtime::CharacterFactory>().AsSingle();
    container.Finalize();

    auto definition = std::make_shared<InventoryStaticModel>();
    definition->affect_owner = true;
    definition->size = std::vector<int>{1};
    definition->slot_groups = std::vector<std::string>{"ALL"};
    auto record = std::make_shared<InventoryDynamicModel>();
    record->id = "gear";
    record->templateId = "GEAR";
    const auto inventory =
        container.Resolve<template_runtime::Inventory::Factory>()->Create(definition, record);
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->AddItem(rig.MakeItem("s1", "SWORD", {"WEAPON"}, 1, {"MAX_HP"}, {"5"})));
    // The inventory factory was called directly, so the test itself registers the result under the
    // id that the character's record lists.
    rig.inventories->Register("gear", inventory);

    const auto character = container.Resolve<template_runtime::CharacterFactory>()->Create(
        Definition({0, 10}, 1), Record(0, {"gear"}));
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::MAX_HP()), 15);
    EXPECT_TRUE(rig.dynamics->HasItemRecord("s1"));
    // The item record vanishes from the rig's dynamic model, which proves that the inventory was
    // given that model.
    inventory->RemoveSlot(0);
    EXPECT_FALSE(rig.dynamics->HasItemRecord("s1"));
}

}  // namespace
}  // namespace data::records::templates
