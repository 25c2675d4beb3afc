#pragma once

#include <string>
#include <vector>

namespace server::gamedata {

// What the server reads of a building template. Lists marked per level are indexed by level, entry 0
// being the creation; `build_cost_1` fixes the number of levels.
struct BuildingDefinition {
    std::vector<std::string> build_resource_1;     // per level
    std::vector<int> build_cost_1;                 // per level
    std::vector<std::string> build_resource_2;     // per level
    std::vector<int> build_cost_2;                 // per level
    std::vector<int> build_duration;               // per level, seconds; negative: cannot be built
    std::vector<int> main_building_requeriment;    // per level, the main building's level needed
    std::vector<int> max_per_main_building_level;  // by the main building's level
    std::vector<std::string> resource_produced;    // per level
    std::vector<int> resource_production;          // per level, units per hour
    std::vector<int> resource_storage;             // per level
    std::vector<int> boost_cost;                   // per level, in the premium resource
    int boost_duration = 0;                        // seconds
    double boost_factor = 0.0;

    template <class V>
    void Describe(V& v) {
        v("build_resource_1", build_resource_1);
        v("build_cost_1", build_cost_1);
        v("build_resource_2", build_resource_2);
        v("build_cost_2", build_cost_2);
        v("build_duration", build_duration);
        v("main_building_requeriment", main_building_requeriment);
        v("max_per_main_building_level", max_per_main_building_level);
        v("resource_produced", resource_produced);
        v("resource_production", resource_production);
        v("resource_storage", resource_storage);
        v("boost_cost", boost_cost);
        v("boost_duration", boost_duration);
        v("boost_factor", boost_factor);
    }
};

}  // namespace server::gamedata
