/*
 * Supplies the fixtures for tests of items and inventories: warehouses to register them in, and
 * fakes for the static and dynamic game data. A TemplateModelRig owns one of each, and its Make
 * methods build a definition and a record, wrap them in the model, connect what it needs and
 * register it. Inventories made by one rig share its item warehouse and its dynamic data, so a
 * test can follow an effect from an inventory to the items and to the removals noted by the fake.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/gamedata/DataWarehouse.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/records/templates/Inventory.h"
#include "data/records/templates/Item.h"

namespace datatest {

using data::records::templates::Inventory;
using data::records::templates::InventoryDynamicModel;
using data::records::templates::InventoryStaticModel;
using data::records::templates::Item;
using data::records::templates::ItemDynamicModel;
using data::records::templates::ItemStaticModel;

// Both subclasses add nothing, so the tests run on the behaviour of DataWarehouse itself.
class TestItemWarehouse : public data::gamedata::DataWarehouse<Item> {};
class TestInventoryWarehouse : public data::gamedata::DataWarehouse<Inventory> {};

// The static game data as far as the template models read it: the levelling table.
class FakeStaticModel : public data::gamedata::IGameStaticModel {
  public:
    // The result refers to the fake's own table, so curves added later are visible through it, and
    // the fake must outlive whoever keeps the reference.
    [[nodiscard]] const LevelingTable& GetLeveling() const override { return leveling; }
    // The id serves both as the model's id and as its key in the table, which keeps the two in
    // agreement.
    void AddCurve(const std::string& id, std::vector<float> curve) {
        auto model = std::make_shared<data::records::templates::LevelingStaticModel>();
        model->id = id;
        model->curve = std::move(curve);
        leveling.Set(id, model);
    }
    LevelingTable leveling;
};

// The dynamic game data as far as the template models change it: removed item records.
class FakeDynamicModel : public data::gamedata::IGameDynamicModel {
  public:
    // Only the id is noted. The item stays in the rig's warehouse, and repeated removals are all
    // listed, in call order.
    void RemoveItem(const std::string& id) override { removedItems.push_back(id); }
    std::vector<std::string> removedItems;
};

// Builds items and inventories over small records and keeps the collaborators they share.
struct TemplateModelRig {
    std::shared_ptr<TestItemWarehouse> items = std::make_shared<TestItemWarehouse>();
    std::shared_ptr<TestInventoryWarehouse> inventories = std::make_shared<TestInventoryWarehouse>();
    // Neither Make method hands this on; a test that needs levelling curves passes it along
    // itself.
    std::shared_ptr<FakeStaticModel> statics = std::make_shared<FakeStaticModel>();
    std::shared_ptr<FakeDynamicModel> dynamics = std::make_shared<FakeDynamicModel>();

    // An item of `templateId` with the given categories, registered in the item warehouse.
    std::shared_ptr<Item> MakeItem(const std::string& id, const std::string& templateId,
                                   std::vector<std::string> categories, int quantity = 1,
                                   std::vector<std::string> stats = {},
                                   std::vector<std::string> values = {}) {
        // Each call makes its own definition, so two items with the same templateId do not share
        // one, and changing one leaves the other alone.
        auto definition = std::make_shared<ItemStaticModel>();
        definition->id = templateId;
        definition->type = "ITEM";
        definition->categories = std::move(categories);
        auto record = std::make_shared<ItemDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->quantity = quantity;
        record->stats_modified = std::move(stats);
        record->stats_modified_values = std::move(values);
        // The record is filled before the Item is built, because the item derives its modifiers
        // from it; a later change to the stat lists needs a Refresh.
        auto item = std::make_shared<Item>(definition, record);
        // Registered under the record's id and not the template's, so one template can have
        // several items. The id must therefore be unique within a rig.
        items->Register(id, item);
        return item;
    }

    // An inventory of `templateId` with its services, registered in the inventory warehouse.
    std::shared_ptr<Inventory> MakeInventory(const std::string& id, const std::string& templateId,
                                             std::vector<int> size, std::vector<std::string> slotGroups,
                                             bool affectOwner = false, int level = 0) {
        auto definition = std::make_shared<InventoryStaticModel>();
        definition->id = templateId;
        definition->affect_owner = affectOwner;
        definition->size = std::move(size);
        // The same two upgrade costs go to every inventory, whatever the size list holds.
        definition->upgrade_cost = std::vector<int>{10, 20};
        definition->slot_groups = std::move(slotGroups);
        auto record = std::make_shared<InventoryDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->level = level;
        auto inventory = std::make_shared<Inventory>(definition, record);
        // The services are set before registering, so an inventory fetched from the warehouse
        // already has them.
        inventory->UseServices(items, dynamics);
        inventories->Register(id, inventory);
        return inventory;
    }
};

}  // namespace datatest
