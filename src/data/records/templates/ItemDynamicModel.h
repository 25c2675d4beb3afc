#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One item of the player.
class ItemDynamicModel {
  public:
    virtual ~ItemDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> templateId;
    int level = 0;  // the stored level
    int quantity = 0;
    std::optional<std::vector<std::string>> stats_modified;         // StatType names
    std::optional<std::vector<std::string>> stats_modified_values;  // modifier texts, parallel
    std::optional<std::string> inventory;                           // id of the holding inventory

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("level", level);
        v("quantity", quantity);
        v("stats_modified", stats_modified);
        v("stats_modified_values", stats_modified_values);
        v("inventory", inventory);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ItemDynamicModel);
