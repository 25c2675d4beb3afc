#pragma once

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "/User/DroneClaim": credits the gems the last "/User/DroneKill" announced; the player record is updated
// in place.
class CallVipGemsClaim : public server::CallWithReply<CallVipGemsClaim, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/User/DroneClaim"); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<CallVipGemsClaim> {};
};

}  // namespace data::calls
