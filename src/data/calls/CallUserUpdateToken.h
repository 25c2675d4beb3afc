#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Hands the device's push token to the server. The account id, the session of the moment the call is made
// and the platform come first; each parameter may be set only once.
class CallUserUpdateToken
    : public server::CallAt<CallUserUpdateToken, "User/UpdateToken", server::CallSessionAtCreation> {
  public:
    std::string session;  // the reply's value stays here; the settings' session is not changed

    void Inject(platform::DiContainer& container) {
        ReplyBase::Inject(container);
        const auto user = container.Resolve<account::UserModel>();
        InsertParameter("id_user", user ? user->id_user : std::string());
        InsertParameter("session", CurrentSession());
        InsertParameter("platform", "ANDROID");
    }

    void SetLanguage(std::string value) { InsertParameter("language", std::move(value)); }
    void SetToken(std::string value) { InsertParameter("token", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("session", session);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUserUpdateToken);
