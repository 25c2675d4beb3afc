#pragma once

#include <memory>

#include "data/account/UserModel.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace platform {
class DiContainer;
}

namespace modules::currency {

// Spends gems on the server ("amount", then the session). The reply's "player" is read into the live
// account record, which is how the new balance arrives.
class CallUsePremium
    : public data::server::CallAt<CallUsePremium, "/User/UsePremium", data::server::CallSessionBinded> {
  public:
    std::shared_ptr<data::account::UserModel> player;  // the live account record

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("player", player);
    }

    void Inject(platform::DiContainer& container);

    void set_amount(int amount);
};

}  // namespace modules::currency

SALON_CALL_REPLY_IN_OWN_UNIT(modules::currency::CallUsePremium);
