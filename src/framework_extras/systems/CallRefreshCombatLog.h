#pragma once

#include <memory>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"
#include "data/server/ServerTimeController.h"

namespace framework_extras::systems {

// "CombatLog/RefreshData": the player's fights as of now. It names the player by user id and carries no
// session; the reply updates the live account and player state.
class CallRefreshCombatLog : public data::server::CallWithReply<CallRefreshCombatLog> {
  public:
    data::server::LiveModel<data::account::UserModel> player;
    data::server::LiveModel<data::gamedata::IGameDynamicModel> gameData;

    void Inject(platform::DiContainer& container) {
        data::server::CallBase::Inject(container);
        player.Resolve(container);
        gameData.Resolve(container);
    }
    void OnInjected() {
        set_command("CombatLog/RefreshData");
        AddParameter("id_user", player ? player->id_user : std::string());
        AddParameter<int>("time", _serverTimeController ? _serverTimeController->GetServerTimestamp() : 0);
    }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("gameData", gameData);
    }

    class Factory : public data::server::CallCreator<CallRefreshCombatLog> {
      public:
        [[nodiscard]] std::shared_ptr<CallRefreshCombatLog> Create() {
            return std::static_pointer_cast<CallRefreshCombatLog>(CreateCall());
        }
    };
};

}  // namespace framework_extras::systems
