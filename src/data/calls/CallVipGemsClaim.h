#pragma once

#include "data/account/LivePlayer.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Credits the gems the last "/User/DroneKill" announced; the player record is updated in place.
class CallVipGemsClaim : public server::CallAt<CallVipGemsClaim, "/User/DroneClaim",
                                               server::CallSessionAtCreation, account::LivePlayer> {};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallVipGemsClaim);
