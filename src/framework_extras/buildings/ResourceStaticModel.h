#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework_extras::buildings {

// One resource definition; the keys are the field names. An empty conversion list counts as absent.
struct ResourceStaticModel {
    std::string id;
    std::string resource;
    bool is_worker = false;
    int32_t initial = 0;
    bool premium = false;
    bool is_primary = false;
    bool interpolate_conversion = false;
    std::vector<int32_t> premium_conversion_range;  // amount thresholds, ascending
    std::vector<int32_t> premium_conversion_value;  // premium price at each threshold
    std::string icon;
    int32_t min_warehouse_capacity = 0;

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

}  // namespace framework_extras::buildings
