/*
 * Sends the new nick as the request's one parameter of its own; the shared profile call handles
 * the reply.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/CallPlayerProfile.h"

namespace data::calls {

// Renames the player.
class CallUpdateNick : public CallPlayerProfile<CallUpdateNick, "User/UpdateNick"> {
  public:
    void SetNick(std::string value) { InsertParameter("nick", std::move(value)); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUpdateNick);
