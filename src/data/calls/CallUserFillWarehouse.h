/*
 * Builds the "User/FillWarehouse" request from a resource and a percentage, which the caller adds
 * through the two setters before making the call.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Fills a resource's storage to a share of its capacity.
class CallUserFillWarehouse : public server::CallAt<CallUserFillWarehouse, "User/FillWarehouse",
                                                    server::CallSessionBinded, account::LivePlayer> {
  public:
    void SetResource(std::string value) { InsertParameter("resource", std::move(value)); }
    // The value is passed on as given: this setter neither scales nor limits it.
    void SetPercentage(float value) { InsertParameter<float>("percentage", value); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUserFillWarehouse);
