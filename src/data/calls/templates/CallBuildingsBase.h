#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// The shared part of the building calls: the live account and state, the building's id in the reply, and
// the two parameters every building request names.
class CallBuildingsBase : public server::CallSessionAtCreation {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::string buildingId;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }

    void SetTime(int value) { AddParameter("Time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("Id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("buildingId", buildingId);
    }
};

}  // namespace data::calls::templates
