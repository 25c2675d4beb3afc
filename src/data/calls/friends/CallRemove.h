/*
 * Builds the "Friends/Delete" request and lets its reply update the live player and dynamic data.
 * Inject resolves both models, OnInjected sets the command and adds the session, and the caller
 * then supplies the nicks.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::friends {

// "Friends/Delete": removes friends by nick.
class CallRemove : public server::CallWithReply<CallRemove, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("Friends/Delete");
        AddCurrentSession();
    }

    // The whole list goes under one key, so a single request can remove several friends.
    void SetFriendsNicks(std::vector<std::string> value) {
        AddParameter<std::vector<std::string>>("nicks", std::move(value));
    }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        // These keys tie the reply's fields to the live models, so they must match the reply's
        // names.
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallRemove> {};
};

}  // namespace data::calls::friends
