#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::quests {

// One quest definition (table "quests" of the static game data). The goal lists run parallel, one entry
// per goal.
class QuestStaticModel {
  public:
    virtual ~QuestStaticModel() = default;

    std::optional<std::string> id;
    bool resolved_at_server = false;  // the server, not the client, decides completion
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> reward_resource;  // parallel to reward_amount
    std::optional<std::vector<int>> reward_amount;
    std::optional<std::vector<std::string>> goal_check;    // the kind of check per goal
    std::optional<std::vector<std::string>> goal_context;  // "NONE", "GLOBAL" or "LOCAL" per goal
    std::optional<std::vector<std::string>> goal_parameter;
    std::optional<std::vector<int>> goal_value;  // target value per goal
    std::optional<std::string> reward_gacha;     // empty or "none" for none
    std::optional<std::string> reward_chest;
    int xp = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("resolved_at_server", resolved_at_server);
        v("description", description);
        v("reward_resource", reward_resource);
        v("reward_amount", reward_amount);
        v("goal_check", goal_check);
        v("goal_context", goal_context);
        v("goal_parameter", goal_parameter);
        v("goal_value", goal_value);
        v("reward_gacha", reward_gacha);
        v("reward_chest", reward_chest);
        v("xp", xp);
    }
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::QuestStaticModel);
