#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "User/CheckLink": whether the server knows the platform account `id` as linked to this game account. A
// missing link is answered as a failure with SocialNetworkLinkDoesNotExist.
class CallCheckLink : public server::CallWithReply<CallCheckLink, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    int playerLevel = 0;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() {
        set_command("User/CheckLink");
        AddCurrentSession();
    }

    void SetId(std::string value) { AddParameter("id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("playerLevel", playerLevel);
    }

    class Factory : public server::CallCreator<CallCheckLink> {};
};

}  // namespace data::calls
