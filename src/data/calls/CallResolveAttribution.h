#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "User/ResolveAttribution": hands the install-attribution id to the server, which may assign an A/B test.
class CallResolveAttribution
    : public server::CallWithReply<CallResolveAttribution, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("User/ResolveAttribution");
        AddCurrentSession();
    }

    void SetAppsflyerId(std::string value) { InsertParameter("appsflyer_id", std::move(value)); }
    void SetResolveTestAb(int value) { InsertParameter<int>("resolve_test_ab", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallResolveAttribution> {};
};

}  // namespace data::calls
