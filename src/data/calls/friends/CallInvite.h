/*
 * Builds the "Friends/Invite" request, to which the caller adds the invited player's nick; session
 * handling comes from the CallSessionAtCreation base.
 */
#pragma once

#include <string>
#include <utility>

#include "data/server/CallWithReply.h"

namespace data::calls::friends {

// Invites a player by nick.
class CallInvite : public server::CallAt<CallInvite, "Friends/Invite", server::CallSessionAtCreation> {
  public:
    void SetFullNick(std::string value) { InsertParameter("nick", std::move(value)); }
};

}  // namespace data::calls::friends

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallInvite);
