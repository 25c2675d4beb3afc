#pragma once

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallRoute.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// A call that changes the player's profile: the session of the moment the call is made, then the
// parameters the route's class sets; the reply updates the live account.
template <class Derived, server::CallRoute Route>
class CallPlayerProfile : public server::CallWithReply<Derived, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() {
        this->set_command(Route.c_str());
        this->AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        server::CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<Derived> {};
};

}  // namespace data::calls
