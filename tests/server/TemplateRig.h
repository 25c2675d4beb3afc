// The rig's document with the game template's tables (buildings, chests and a priced "time"), and the
// seeding of records that no route hands out (chests, reward messages).
#pragma once

#include <string>

#include "ServerRig.h"
#include "server/storage/ServerStore.h"

namespace servertest {

// MAIN_BUILDING: level 0 free and at once, level 1 for 5 coins in 600 s (its last level). "farm": 4 coins a
// level in 60 s, needs the main building at level 1 for its level 1, one farm per main-building level 0
// and two at level 1; it makes a coin a second into 100 (200 at level 1), a boost of 60 s doubles that for
// 2 gems. "tower" costs more coins than anyone holds. Waiting is priced 1 gem from 60 s, 10 from an hour.
// Chest "wood" opens in 120 s into the prizes of spin "open".
inline std::string TemplateDocument() {
    Json document = Json::parse(kDocument);
    auto& data = document["gameData"];
    data["resources"]["time"] = {{"id", "time"},
                                 {"premium_conversion_range", {0, 60, 3600}},
                                 {"premium_conversion_value", {0, 1, 10}}};
    data["buildings"] = {
        {"MAIN_BUILDING",
         {{"build_resource_1", {"coins", "coins"}}, {"build_cost_1", {0, 5}}, {"build_duration", {0, 600}}}},
        {"farm",
         {{"build_resource_1", {"coins", "coins"}},
          {"build_cost_1", {4, 4}},
          {"build_duration", {60, 60}},
          {"main_building_requeriment", {0, 1}},
          {"max_per_main_building_level", {1, 2}},
          {"resource_produced", {"coins", "coins"}},
          {"resource_production", {3600, 3600}},
          {"resource_storage", {100, 200}},
          {"boost_cost", {2, 2}},
          {"boost_duration", 60},
          {"boost_factor", 2.0}}},
        {"tower", {{"build_resource_1", {"coins"}}, {"build_cost_1", {1000}}, {"build_duration", {60}}}}};
    data["chests"] = {{"wood", {{"gacha", "open"}, {"time_to_open", 120}}}};
    return document.dump();
}

inline ServerRig::Options TemplateOptions() {
    ServerRig::Options options;
    options.document = TemplateDocument();
    return options;
}

// Writes straight to the rig's database, as an operator would, between requests.
inline void Seed(ServerRig& rig, const std::string& userId, const std::string& kind, const std::string& id,
                 const Json& body) {
    server::storage::ServerStore store(rig.DataDir());
    store.Templates().PutRecord(userId, kind, id, body.dump());
}

inline void SeedChest(ServerRig& rig, const std::string& userId, const std::string& id,
                      const std::string& templateId, bool free = false) {
    Seed(rig, userId, free ? "freeChest" : "chest", id,
         Json{{"id", id},
              {"templateId", templateId},
              {"arena", ""},
              {"isOpening", false},
              {"startOpenTime", 0},
              {"finishOpenTime", 0}});
}

inline void SetResource(ServerRig& rig, const std::string& userId, const std::string& resource,
                        std::int64_t amount) {
    server::storage::ServerStore store(rig.DataDir());
    store.SetResource(userId, resource, amount);
}

}  // namespace servertest
