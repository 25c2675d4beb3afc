#pragma once

#include "data/gamedata/IGameStaticModel.h"
#include "data/server/LiveModel.h"

namespace data::gamedata {

// Reply part of the calls whose reply updates the static game data: "gameData" fills it in place.
struct LiveGameData {
    server::LiveModel<IGameStaticModel> gameData;

    void Resolve(platform::DiContainer& container) { gameData.Resolve(container); }
    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

}  // namespace data::gamedata
