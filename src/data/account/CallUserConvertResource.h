#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::account {

// "User/ConvertResource": buys `amount` of a resource with the premium currency.
class CallUserConvertResource
    : public server::CallWithReply<CallUserConvertResource, server::CallSessionBinded> {
  public:
    server::LiveModel<UserModel> player;

    void Inject(platform::DiContainer& container) {
        server::CallSessionBinded::Inject(container);
        player.Resolve(container);
    }
    void OnInjected() { set_command("User/ConvertResource"); }

    void SetResource(std::string value) { InsertParameter("resource", std::move(value)); }
    void SetAmount(int value) { InsertParameter<int>("amount", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
    }

    class Factory : public server::CallCreator<CallUserConvertResource> {};
};

}  // namespace data::account
