#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// What the server reads of a quest group: the ids of its quests.
struct QuestGroupDefinition {
    std::optional<std::vector<std::string>> quests;

    template <class V>
    void Describe(V& v) {
        v("quests", quests);
    }
};

}  // namespace server::gamedata
