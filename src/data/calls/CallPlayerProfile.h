#pragma once

#include "data/account/LivePlayer.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// A call that changes the player's profile: the session of the moment the call is made, then the
// parameters the route's class sets; the reply updates the live account.
template <class Derived, server::CallRoute Route>
using CallPlayerProfile = server::CallAt<Derived, Route, server::CallSessionAtCreation, account::LivePlayer>;

}  // namespace data::calls
