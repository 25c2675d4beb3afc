#pragma once

#include <vector>

#include "data/records/gacha/GachaPrizesModel.h"

namespace data::records::quests {

// The prizes a quest claim reply grants.
struct QuestClaimCallData {
    std::vector<gacha::GachaPrizesModel> gacha;

    template <class V>
    void Describe(V& v) {
        v("gacha", gacha);
    }
};

}  // namespace data::records::quests
