#pragma once

#include "data/server/CallWithReply.h"

namespace data::calls {

// The server draws the hard-currency booster's gems and holds them for the claim.
class CallCalculateVipGems
    : public server::CallAt<CallCalculateVipGems, "/User/DroneKill", server::CallSessionAtCreation> {
  public:
    int prizeGems = 0;

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("prizeGems", prizeGems);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallCalculateVipGems);
