#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One resource definition (table "resources" of the static game data), read as it is by the building
// engine's warehouse; `premium` marks the premium currency. An empty conversion list counts as absent.
class ResourceStaticModel {
  public:
    virtual ~ResourceStaticModel() = default;

    std::string id;
    std::string resource;
    bool is_worker = false;
    int initial = 0;
    bool premium = false;
    bool is_primary = false;
    bool interpolate_conversion = false;
    std::vector<int> premium_conversion_range;  // amount thresholds, ascending
    std::vector<int> premium_conversion_value;  // premium price at each threshold
    std::string icon;
    int min_warehouse_capacity = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("resource", resource);
        v("is_worker", is_worker);
        v("initial", initial);
        v("premium", premium);
        v("is_primary", is_primary);
        v("interpolate_conversion", interpolate_conversion);
        v("premium_conversion_range", premium_conversion_range);
        v("premium_conversion_value", premium_conversion_value);
        v("icon", icon);
        v("min_warehouse_capacity", min_warehouse_capacity);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ResourceStaticModel);
