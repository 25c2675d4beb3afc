#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// What the server reads of a quest: its resource rewards, the two lists running parallel.
struct QuestDefinition {
    std::optional<std::vector<std::string>> reward_resource;
    std::optional<std::vector<int>> reward_amount;

    template <class V>
    void Describe(V& v) {
        v("reward_resource", reward_resource);
        v("reward_amount", reward_amount);
    }
};

}  // namespace server::gamedata
