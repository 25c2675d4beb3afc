/*
 * Sends one message id and takes a reply of three parts: the live account, the live dynamic data
 * and the gacha prizes. Unlike the chest prize calls, it is not wrapped in CallAnnouncingPrizes.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/records/gacha/GachaPrizesReply.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// Claims an inbox message's prizes.
class CallInBoxClaim : public server::CallAt<CallInBoxClaim, "/InBox/Claim", server::CallSessionAtCreation,
                                             account::LivePlayer, gamedata::LiveDynamicData,
                                             records::gacha::GachaPrizesReply> {
  public:
    void SetMessageId(std::string value) { AddParameter("message_id", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallInBoxClaim);
