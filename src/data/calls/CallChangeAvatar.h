/*
 * Sends the chosen avatar as the request's one parameter of its own; reply handling comes wholly
 * from the shared profile call.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/CallPlayerProfile.h"

namespace data::calls {

// Changes the player's avatar.
class CallChangeAvatar : public CallPlayerProfile<CallChangeAvatar, "User/ChangeAvatar"> {
  public:
    void SetAvatar(std::string value) { InsertParameter("avatar", std::move(value)); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallChangeAvatar);
