#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/gamedata/LiveGameData.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// The shared part of the chest calls: the live state, static data and account, the session of the moment
// the call is made, and the two parameters every chest request names.
class CallChestsBase
    : public server::CallWithReply<CallChestsBase, server::CallSessionAtCreation, gamedata::LiveDynamicData,
                                   gamedata::LiveGameData, account::LivePlayer> {
  public:
    void SetTime(int value) { AddParameter("time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("id", std::move(value)); }
};

// A chest call of one route.
template <class Derived, server::CallRoute Route, class... Reply>
using CallChest = server::CallAt<Derived, Route, CallChestsBase, Reply...>;

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallChestsBase);
