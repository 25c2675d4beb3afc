/*
 * Asks for the current sales with no parameters of its own; the reply carries the live account and
 * the dynamic data.
 */
#pragma once

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// The sales currently on offer.
class CallRefreshSales
    : public server::CallAt<CallRefreshSales, "Sales/Refresh", server::CallSessionAtCreation,
                            account::LivePlayer, gamedata::LiveDynamicData> {
  public:
    // Only stored by this class, which does no sweep as CallIncrementalSales does for its flag.
    bool noSales = false;

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("noSales", noSales);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallRefreshSales);
