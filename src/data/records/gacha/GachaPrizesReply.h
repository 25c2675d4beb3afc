#pragma once

#include <vector>

#include "data/records/gacha/GachaPrizesModel.h"

namespace data::records::gacha {

// Reply part of the calls that grant prizes: "prizes", what the player won.
struct GachaPrizesReply {
    std::vector<GachaPrizesModel> prizes;

    template <class V>
    void Describe(V& v) {
        v("prizes", prizes);
    }
};

}  // namespace data::records::gacha
