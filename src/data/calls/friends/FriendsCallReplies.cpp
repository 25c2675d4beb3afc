// The reply reading of the friends calls, compiled once here.

#include "core/json/IJsonSystemJson.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/server/LiveModelJson.h"

// Gives six friends calls one reply unit line each, below the headers that declare the calls and
// the JSON support; a call must be declared before its line.
SALON_CALL_REPLY_UNIT(data::calls::friends::CallAccept);
SALON_CALL_REPLY_UNIT(data::calls::friends::CallCancel);
SALON_CALL_REPLY_UNIT(data::calls::friends::CallRefresh);
SALON_CALL_REPLY_UNIT(data::calls::friends::CallRemove);
SALON_CALL_REPLY_UNIT(data::calls::friends::CallSendGift);
SALON_CALL_REPLY_UNIT(data::calls::friends::CallInvite);
