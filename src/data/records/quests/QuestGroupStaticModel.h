#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::quests {

// One quest group definition (table "questGroups" of the static game data).
class QuestGroupStaticModel {
  public:
    virtual ~QuestGroupStaticModel() = default;

    std::optional<std::string> id;
    int start_date = 0;
    int end_date = 0;
    bool active_on_register = false;                 // active for a newly registered player
    int active_quests = 0;                           // how many of its quests are active at once
    std::optional<std::string> manager;              // id of the manager that selects its quests
    std::optional<std::vector<std::string>> quests;  // quest ids
    std::optional<std::string> manager_parameter;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("start_date", start_date);
        v("end_date", end_date);
        v("active_on_register", active_on_register);
        v("active_quests", active_quests);
        v("manager", manager);
        v("quests", quests);
        v("manager_parameter", manager_parameter);
    }
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::QuestGroupStaticModel);
