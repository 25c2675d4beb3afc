/*
 * Sends the same "message_id" parameter as the claim call; the reply updates the live account and
 * dynamic data but, unlike a claim, has no prizes part.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// Deletes an inbox message.
class CallInBoxDelete : public server::CallAt<CallInBoxDelete, "/InBox/Delete", server::CallSessionAtCreation,
                                              account::LivePlayer, gamedata::LiveDynamicData> {
  public:
    void SetMessageId(std::string value) { AddParameter("message_id", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallInBoxDelete);
