#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "User/UpdateToken": hands the device's push token to the server. The account id, the session of the
// moment the call is made and the platform come first; each parameter may be set only once.
class CallUserUpdateToken : public server::CallWithReply<CallUserUpdateToken, server::CallSessionAtCreation> {
  public:
    std::string session;  // the reply's value stays here; the settings' session is not changed

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        const auto user = container.Resolve<account::UserModel>();
        InsertParameter("id_user", user ? user->id_user : std::string());
        InsertParameter("session", CurrentSession());
        InsertParameter("platform", "ANDROID");
    }
    void OnInjected() { set_command("User/UpdateToken"); }

    void SetLanguage(std::string value) { InsertParameter("language", std::move(value)); }
    void SetToken(std::string value) { InsertParameter("token", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("session", session);
    }

    class Factory : public server::CallCreator<CallUserUpdateToken> {};
};

}  // namespace data::calls
