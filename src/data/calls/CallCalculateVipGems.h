#pragma once

#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "/User/DroneKill": the server draws the hard-currency booster's gems and holds them for the claim.
class CallCalculateVipGems
    : public server::CallWithReply<CallCalculateVipGems, server::CallSessionAtCreation> {
  public:
    int prizeGems = 0;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/User/DroneKill"); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("prizeGems", prizeGems);
    }

    class Factory : public server::CallCreator<CallCalculateVipGems> {};
};

}  // namespace data::calls
