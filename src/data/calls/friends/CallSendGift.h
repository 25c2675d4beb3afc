/*
 * Builds the "Friends/SendGift" request for one nick and lets the reply update the live player and
 * dynamic data. The command and session are added in OnInjected, ahead of the nick, which the
 * caller sets afterwards.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::friends {

// "Friends/SendGift": sends a friend a gift. No installer binds its factory.
class CallSendGift : public server::CallWithReply<CallSendGift, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    // The base Inject is called by name because this one hides it; the two models the reply writes
    // into are resolved after it.
    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("Friends/SendGift");
        AddCurrentSession();
    }

    void SetFullNick(std::string value) { InsertParameter("nick", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        // CallBase describes the common reply fields first; this call adds only its two models.
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallSendGift> {};
};

}  // namespace data::calls::friends
