#pragma once

#include <string>
#include <utility>

#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls::friends {

// "Friends/Invite": invites a player by nick.
class CallInvite : public server::CallWithReply<CallInvite, server::CallSessionAtCreation> {
  public:
    void OnInjected() {
        set_command("Friends/Invite");
        AddCurrentSession();
    }

    void SetFullNick(std::string value) { InsertParameter("nick", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
    }

    class Factory : public server::CallCreator<CallInvite> {};
};

}  // namespace data::calls::friends
