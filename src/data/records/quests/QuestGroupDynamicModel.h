#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::quests {

// The player's state of one quest group.
class QuestGroupDynamicModel {
  public:
    virtual ~QuestGroupDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> template_id;
    int start_date = 0;                              // when the group started for the player
    int end_date = 0;                                // when it refreshes
    std::optional<std::vector<std::string>> quests;  // ids of its current quests

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("template_id", template_id);
        v("start_date", start_date);
        v("end_date", end_date);
        v("quests", quests);
    }
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::QuestGroupDynamicModel);
