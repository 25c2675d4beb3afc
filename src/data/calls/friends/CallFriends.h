#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls::friends {

// A friends call whose reply updates the live account and state: the session of the moment the call is
// made, then the parameters its route carries. The setters of every friends parameter live here once;
// each route makes public the ones its request names.
template <class Derived, server::CallRoute Route>
class CallFriends : public server::CallAt<Derived, Route, server::CallSessionAtCreation, account::LivePlayer,
                                          gamedata::LiveDynamicData> {
  protected:
    void SetMessageId(std::string value) { this->AddParameter("message_id", std::move(value)); }
    void SetFullNick(std::string value) { this->InsertParameter("nick", std::move(value)); }
    void SetFriendsNicks(std::vector<std::string> value) {
        this->template AddParameter<std::vector<std::string>>("nicks", std::move(value));
    }
};

// Accepts a friend request.
class CallAccept : public CallFriends<CallAccept, "Friends/Accept"> {
  public:
    using CallFriends::SetFullNick;
    using CallFriends::SetMessageId;
};

// Turns down a friend request.
class CallCancel : public CallFriends<CallCancel, "Friends/Cancel"> {
  public:
    using CallFriends::SetFullNick;
    using CallFriends::SetMessageId;
};

// The friend lists.
class CallRefresh : public CallFriends<CallRefresh, "Friends/Refresh"> {};

// Removes friends by nick.
class CallRemove : public CallFriends<CallRemove, "Friends/Delete"> {
  public:
    using CallFriends::SetFriendsNicks;
};

// Sends a friend a gift. No installer binds its factory.
class CallSendGift : public CallFriends<CallSendGift, "Friends/SendGift"> {
  public:
    using CallFriends::SetFullNick;
};

}  // namespace data::calls::friends

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallAccept);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallCancel);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallRefresh);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallRemove);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::friends::CallSendGift);
