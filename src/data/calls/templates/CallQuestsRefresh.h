#pragma once

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "/Quests/Refresh": the template quests' state.
class CallQuestsRefresh : public server::CallWithReply<CallQuestsRefresh, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/Quests/Refresh"); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallQuestsRefresh> {};
};

}  // namespace data::calls::templates
