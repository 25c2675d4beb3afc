#pragma once

#include <string>
#include <vector>

namespace modules::bonus {

// One bonus definition of the static game data: a value per level.
struct BonusStaticModel {
    std::string id;
    int maxLevel = 0;
    std::vector<float> bonus;  // entry k is the value at level k
    std::string type;          // read by the game's applicator factory

    virtual ~BonusStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("max_level", maxLevel);
        v("bonus", bonus);
        v("type", type);
    }
};

}  // namespace modules::bonus
