#pragma once

#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/LiveModel.h"

namespace data::gamedata {

// Reply part of the calls whose reply updates the player's state: "dynamicData" fills it in place.
struct LiveDynamicData {
    server::LiveModel<IGameDynamicModel> dynamicData;

    void Resolve(platform::DiContainer& container) { dynamicData.Resolve(container); }
    template <class V>
    void Describe(V& v) {
        v("dynamicData", dynamicData);
    }
};

}  // namespace data::gamedata
