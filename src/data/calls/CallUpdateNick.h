#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "User/UpdateNick": renames the player.
class CallUpdateNick : public server::CallWithReply<CallUpdateNick, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() {
        set_command("User/UpdateNick");
        AddCurrentSession();
    }

    void SetNick(std::string value) { InsertParameter("nick", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<CallUpdateNick> {};
};

}  // namespace data::calls
