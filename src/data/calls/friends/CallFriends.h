#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallRoute.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::friends {

// A friends call whose reply updates the live account and state: the session of the moment the call is
// made, then the parameters its route carries. The setters of every friends parameter live here once;
// each route makes public the ones its request names.
template <class Derived, server::CallRoute Route>
class CallFriends : public server::CallWithReply<Derived, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        this->set_command(Route.c_str());
        this->AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        server::CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<Derived> {};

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
