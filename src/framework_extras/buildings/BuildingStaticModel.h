#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework_extras::buildings {

// One building template; the keys are the field names. Per-level lists are indexed by level (index 0 is
// the creation); `build_cost_1` fixes the number of levels. An empty `main_building_requeriment` counts as
// absent (no requirement).
struct BuildingStaticModel {
    std::string id;
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    std::string category;
    std::string worker_required;  // a worker resource id, or "none"
    std::vector<std::string> build_resource_1;
    std::vector<int32_t> build_cost_1;
    std::vector<std::string> build_resource_2;
    std::vector<int32_t> build_cost_2;
    std::vector<int32_t> build_duration;  // seconds; negative marks a level that cannot be built
    std::vector<int32_t> experience_reward;
    std::vector<int32_t> main_building_requeriment;
    std::vector<int32_t> max_per_main_building_level;  // indexed by the main building's level
    std::vector<std::string> resource_produced;
    std::vector<int32_t> resource_production;  // units per hour; 0 marks a pure storage level
    std::vector<int32_t> resource_storage;
    std::vector<int32_t> boost_cost;
    int32_t boost_duration = 0;
    double boost_factor = 0.0;
    bool produce_when_full = false;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("name", name);
        v("width", width);
        v("height", height);
        v("category", category);
        v("worker_required", worker_required);
        v("build_resource_1", build_resource_1);
        v("build_cost_1", build_cost_1);
        v("build_resource_2", build_resource_2);
        v("build_cost_2", build_cost_2);
        v("build_duration", build_duration);
        v("experience_reward", experience_reward);
        v("main_building_requeriment", main_building_requeriment);
        v("max_per_main_building_level", max_per_main_building_level);
        v("resource_produced", resource_produced);
        v("resource_production", resource_production);
        v("resource_storage", resource_storage);
        v("boost_cost", boost_cost);
        v("boost_duration", boost_duration);
        v("boost_factor", boost_factor);
        v("produce_when_full", produce_when_full);
    }
};

}  // namespace framework_extras::buildings
