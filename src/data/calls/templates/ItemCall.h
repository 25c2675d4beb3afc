#pragma once

#include <string>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// The shared part of the item calls: the session of the moment the call is made, the time every item
// request names, and a reply that updates the live account (as "model") and state and carries a message.
class ItemCall : public server::CallWithReply<ItemCall, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> model;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::string message;

    void Inject(platform::DiContainer& container) {
        ReplyBase::Inject(container);
        model.Resolve(container);
        dynamicData.Resolve(container);
    }

    void SetTime(int value) { AddParameter("Time", std::to_string(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("model", model);
        v("dynamicData", dynamicData);
        v("message", message);
    }
};

// An item call of one route.
template <class Derived, server::CallRoute Route>
using CallItem = server::CallAt<Derived, Route, ItemCall>;

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::ItemCall);
