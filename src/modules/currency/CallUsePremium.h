#pragma once

#include <memory>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace platform {
class DiContainer;
}

namespace modules::currency {

// Spends gems on the server ("/User/UsePremium" with "session" and "amount"). The reply's "player" is
// read into the live account record, which is how the new balance arrives.
class CallUsePremium : public data::server::CallWithReply<CallUsePremium, data::server::CallSessionBinded> {
  public:
    static constexpr const char* kCommand = "/User/UsePremium";

    std::shared_ptr<data::account::UserModel> player;  // the live account record

    template <class V>
    void Describe(V& v) {
        CallSessionBinded::Describe(v);
        v("player", player);
    }

    void Inject(platform::DiContainer& container);
    void OnInjected() { set_command(kCommand); }

    void set_amount(int amount);

    class Factory : public data::server::CallCreator<CallUsePremium> {};
};

}  // namespace modules::currency
