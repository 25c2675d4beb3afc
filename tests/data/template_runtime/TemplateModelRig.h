/*
 * Builds items and inventories from small records held in memory. Each maker fills a definition
 * and a dynamic record, wraps both in the runtime object and registers that object in a warehouse
 * under its id. An item's record also goes into the shared dynamic model, and an inventory is
 * handed that same model together with the item warehouse, so both kinds of object from one rig
 * work over the same data. The model subclasses add public methods that forward to the setters of
 * their bases.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/gamedata/DataWarehouse.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Inventory.h"

namespace datatest {

using data::records::templates::InventoryDynamicModel;
using data::records::templates::InventoryStaticModel;
using data::records::templates::Item;
using data::records::templates::ItemDynamicModel;
using data::records::templates::ItemStaticModel;
using data::template_runtime::Inventory;

class TestItemWarehouse : public data::gamedata::DataWarehouse<Item> {};
class TestInventoryWarehouse : public data::gamedata::DataWarehouse<Inventory> {};

inline std::shared_ptr<data::records::templates::LevelingStaticModel> MakeCurve(const std::string& id,
                                                                                std::vector<float> curve) {
    auto model = std::make_shared<data::records::templates::LevelingStaticModel>();
    model->id = id;
    model->curve = std::move(curve);
    return model;
}

class RigStaticModel : public data::gamedata::TemplateGameStaticModel {
  public:
    // The id serves both as the key and as the id inside the record, so the two agree.
    void AddCurve(const std::string& id, std::vector<float> curve) {
        SetLeveling(id, MakeCurve(id, std::move(curve)));
    }
};

class RigDynamicModel : public data::gamedata::TemplateGameDynamicModel {
  public:
    void AddItemRecord(const std::string& id, std::shared_ptr<ItemDynamicModel> record) {
        SetItem(id, std::move(record));
    }
    // Scans the whole id list, which is fine for the handful of records a test adds. Keeping the
    // list in a local makes begin and end belong to the same container even if Items() returns by
    // value.
    [[nodiscard]] bool HasItemRecord(const std::string& id) const {
        const auto ids = Items();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Builds items and inventories over small records and keeps the collaborators they share.
struct TemplateModelRig {
    std::shared_ptr<TestItemWarehouse> items = std::make_shared<TestItemWarehouse>();
    std::shared_ptr<TestInventoryWarehouse> inventories = std::make_shared<TestInventoryWarehouse>();
    std::shared_ptr<RigStaticModel> statics = std::make_shared<RigStaticModel>();
    std::shared_ptr<RigDynamicModel> dynamics = std::make_shared<RigDynamicModel>();

    // An item of `templateId` with the given categories, registered in the item warehouse.
    std::shared_ptr<Item> MakeItem(const std::string& id, const std::string& templateId,
                                   std::vector<std::string> categories, int quantity = 1,
                                   std::vector<std::string> stats = {},
                                   std::vector<std::string> values = {}) {
        // A new definition is made on each call, so two items with the same templateId still have
        // separate definition objects, and their categories may differ.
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
        // The record pointer is copied here rather than moved, because the item built below is
        // constructed from the same record.
        dynamics->AddItemRecord(id, record);
        auto item = std::make_shared<Item>(definition, record);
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
        // These costs are the same for each inventory made here, whatever its size or level.
        definition->upgrade_cost = std::vector<int>{10, 20};
        definition->slot_groups = std::move(slotGroups);
        // Unlike an item's record, this one is not added to the dynamic model; it is handed to the
        // inventory alone.
        auto record = std::make_shared<InventoryDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->level = level;
        auto inventory = std::make_shared<Inventory>(definition, record);
        // The services are set before the inventory is registered or returned, so nobody gets it
        // from here without them.
        inventory->UseServices(items, dynamics);
        inventories->Register(id, inventory);
        return inventory;
    }
};

}  // namespace datatest
