/*
 * Adds only a route: there are no setters or reply fields here, and the reply goes into the live
 * account and dynamic data.
 */
#pragma once

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// The template quests' state.
class CallQuestsRefresh
    : public server::CallAt<CallQuestsRefresh, "/Quests/Refresh", server::CallSessionAtCreation,
                            account::LivePlayer, gamedata::LiveDynamicData> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallQuestsRefresh);
