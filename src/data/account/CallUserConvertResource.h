/*
 * Defines the request that converts premium currency: the setters store its two parameters before
 * sending, and the reply is read as a LivePlayer, which updates the account record.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace data::account {

// Buys `amount` of a resource with the premium currency.
class CallUserConvertResource : public server::CallAt<CallUserConvertResource, "User/ConvertResource",
                                                      server::CallSessionBinded, LivePlayer> {
  public:
    void SetResource(std::string value) { InsertParameter("resource", std::move(value)); }
    void SetAmount(int value) { InsertParameter<int>("amount", value); }
};

}  // namespace data::account

// Goes together with SALON_CALL_REPLY_UNIT in the matching .cpp; keep the two in step.
SALON_CALL_REPLY_IN_OWN_UNIT(data::account::CallUserConvertResource);
