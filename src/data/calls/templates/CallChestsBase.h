#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// The shared part of the chest calls: the live state, static data and account, the session of the moment
// the call is made, and the two parameters every chest request names.
class CallChestsBase : public server::CallSessionAtCreation {
  public:
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    server::LiveModel<gamedata::IGameStaticModel> gameData;
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        dynamicData.Resolve(container);
        gameData.Resolve(container);
        player.Resolve(container);
        AddCurrentSession();
    }

    void SetTime(int value) { AddParameter("time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("dynamicData", dynamicData);
        v("gameData", gameData);
        v("player", player);
    }
};

}  // namespace data::calls::templates
