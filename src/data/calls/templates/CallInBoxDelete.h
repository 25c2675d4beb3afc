#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "/InBox/Delete": deletes an inbox message.
class CallInBoxDelete : public server::CallWithReply<CallInBoxDelete, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/InBox/Delete"); }

    void SetMessageId(std::string value) { AddParameter("message_id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallInBoxDelete> {};
};

}  // namespace data::calls::templates
