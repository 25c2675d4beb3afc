#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One inventory definition (table "inventories" of the static game data).
class InventoryStaticModel {
  public:
    virtual ~InventoryStaticModel() = default;

    std::optional<std::string> id;
    bool affect_owner = false;             // items in it change the owning character's stats
    std::optional<std::vector<int>> size;  // slot count per inventory level
    std::optional<std::string> upgrade_resource;
    std::optional<std::vector<int>> upgrade_cost;  // per level
    // The ItemCategory name of each slot; slots beyond the list take the last name.
    std::optional<std::vector<std::string>> slot_groups;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("affect_owner", affect_owner);
        v("size", size);
        v("upgrade_resource", upgrade_resource);
        v("upgrade_cost", upgrade_cost);
        v("slot_groups", slot_groups);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::InventoryStaticModel);
