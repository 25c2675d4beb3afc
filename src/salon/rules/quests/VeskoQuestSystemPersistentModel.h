#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "data/records/quests/QuestDynamicModel.h"

namespace salon::rules {

// The quests member of the save document: the state of every active quest by quest id.
struct VeskoQuestSystemPersistentModel {
    nlohmann::ordered_map<std::string, std::shared_ptr<data::records::quests::QuestDynamicModel>> quests;

    template <class V>
    void Describe(V& v) {
        v("quests", quests);
    }
};

}  // namespace salon::rules
