#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "User/UpdateLink": links a platform account to the game account.
class CallUpdateLink : public server::CallWithReply<CallUpdateLink, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() {
        set_command("User/UpdateLink");
        AddCurrentSession();
    }

    void SetId(std::string value) { AddParameter("id", std::move(value)); }
    void SetIdUser(std::string value) { AddParameter("idUser", std::move(value)); }
    void SetSocialNetwork(std::string value) { AddParameter("socialNetwork", std::move(value)); }
    void SetRealName(std::string value) { AddParameter("realName", std::move(value)); }
    void SetEmail(std::string value) { AddParameter("email", std::move(value)); }
    void SetExtra(std::string value) { AddParameter("extra", std::move(value)); }
    void SetForceOverride(bool value) { AddParameter<bool>("forceOverride", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<CallUpdateLink> {};
};

}  // namespace data::calls
