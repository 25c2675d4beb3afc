/*
 * Declares no parameters or reply fields of its own; the reply is read into the live account and
 * the live dynamic data.
 */
#pragma once

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// The player's inbox.
class CallInBoxRefresh
    : public server::CallAt<CallInBoxRefresh, "/InBox/Refresh", server::CallSessionAtCreation,
                            account::LivePlayer, gamedata::LiveDynamicData> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallInBoxRefresh);
