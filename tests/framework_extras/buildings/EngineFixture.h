#pragma once

#include <memory>
#include <string>

#include "framework_extras/buildings/BuildingsController.h"

namespace framework_extras::buildings::testing {

// A template of `levels` levels, each costing 10 "wood", taking 10 s and producing 60 "gold" per hour
// into a store of 100; no worker, no main-building requirement, up to 5 instances, no boost effect.
inline std::shared_ptr<BuildingStaticModel> MakeTemplate(const std::string& id, int levels = 3) {
    auto model = std::make_shared<BuildingStaticModel>();
    model->id = id;
    model->worker_required = "none";
    for (int level = 0; level < levels; ++level) {
        model->build_resource_1.push_back("wood");
        model->build_cost_1.push_back(10);
        model->build_resource_2.push_back("none");
        model->build_cost_2.push_back(0);
        model->build_duration.push_back(10);
        model->experience_reward.push_back(100 + level);
        model->max_per_main_building_level.push_back(5);
        model->resource_produced.push_back("gold");
        model->resource_production.push_back(60);
        model->resource_storage.push_back(100);
        model->boost_cost.push_back(5);
    }
    model->boost_duration = 0;
    model->boost_factor = 1.0;
    model->produce_when_full = true;
    return model;
}

// An engine with a finished main building "MAIN_BUILDING" at level 0, a template "T" (MakeTemplate), and
// premium prices: "gems" is premium, "time" costs 1 per 10 s, any amount of "wood" from 1 costs 1.
struct Engine {
    BuildingsController controller;
    ResourcesWarehouse& warehouse = *controller.resources;
    std::shared_ptr<BuildingStaticModel> main = MakeTemplate("MAIN_BUILDING");
    std::shared_ptr<BuildingStaticModel> model = MakeTemplate("T");

    Engine() {
        ResourceStaticModel gems;
        gems.id = "gems";
        gems.premium = true;
        ResourceStaticModel seconds;
        seconds.id = "time";
        seconds.interpolate_conversion = true;
        seconds.premium_conversion_range = {10, 3600};
        seconds.premium_conversion_value = {1, 360};
        ResourceStaticModel wood;
        wood.id = "wood";
        wood.premium_conversion_range = {1};
        wood.premium_conversion_value = {1};
        warehouse.InitWithArray({gems, seconds, wood});

        main->build_cost_1[0] = 0;
        main->build_duration[0] = 0;
        controller.SetTemplates({main, model});
        controller.Create("MAIN_BUILDING", "MAIN_BUILDING");
    }

    int Code() const { return controller.lastOperation ? controller.lastOperation->errorCode : 0; }
    BuildingDynamicModel& Data(const std::string& id) const { return *controller.GetData(id); }
};

}  // namespace framework_extras::buildings::testing
