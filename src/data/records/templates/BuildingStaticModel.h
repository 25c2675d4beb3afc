#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One building template of the building rules (table "buildings" of the static game data), read as it is
// by the building engine. Lists marked per level are indexed by level, entry 0 being the creation;
// `build_cost_1` fixes the number of levels. A list the document lacks (or holds as null) is empty, and an
// empty `main_building_requeriment` counts as no requirement.
class BuildingStaticModel {
  public:
    virtual ~BuildingStaticModel() = default;

    std::string id;
    std::string name;
    int width = 0;
    int height = 0;
    std::string category;
    std::string worker_required;                   // a worker resource id, or "none"
    std::vector<std::string> build_resource_1;     // per level
    std::vector<int> build_cost_1;                 // per level
    std::vector<std::string> build_resource_2;     // per level
    std::vector<int> build_cost_2;                 // per level
    std::vector<int> build_duration;               // per level, seconds; negative: cannot be built
    std::vector<int> experience_reward;            // per level
    std::vector<int> main_building_requeriment;    // per level
    std::vector<int> max_per_main_building_level;  // by the main building's level
    std::vector<std::string> resource_produced;    // per level
    std::vector<int> resource_production;          // per level, units per hour
    std::vector<int> resource_storage;             // per level
    std::vector<int> boost_cost;                   // per level
    int boost_duration = 0;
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

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::BuildingStaticModel);
