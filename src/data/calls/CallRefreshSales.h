#pragma once

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "Sales/Refresh": the sales currently on offer.
class CallRefreshSales : public server::CallWithReply<CallRefreshSales, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    bool noSales = false;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("Sales/Refresh");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("noSales", noSales);
    }

    class Factory : public server::CallCreator<CallRefreshSales> {};
};

}  // namespace data::calls
