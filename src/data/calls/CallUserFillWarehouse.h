#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "User/FillWarehouse": fills a resource's storage to a share of its capacity.
class CallUserFillWarehouse : public server::CallWithReply<CallUserFillWarehouse, server::CallSessionBinded> {
  public:
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionBinded::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() { set_command("User/FillWarehouse"); }

    void SetResource(std::string value) { InsertParameter("resource", std::move(value)); }
    void SetPercentage(float value) { InsertParameter<float>("percentage", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<CallUserFillWarehouse> {};
};

}  // namespace data::calls
