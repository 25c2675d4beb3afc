#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// What the server reads of a quest group: the ids of its quests, in the order they are offered, whether a
// new user starts with it and how many of its quests it offers at a time.
struct QuestGroupDefinition {
    std::optional<std::vector<std::string>> quests;
    bool active_on_register = false;
    int active_quests = 0;

    template <class V>
    void Describe(V& v) {
        v("quests", quests);
        v("active_on_register", active_on_register);
        v("active_quests", active_quests);
    }
};

}  // namespace server::gamedata
