#pragma once

#include <string>

#include "data/account/LivePlayer.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"
#include "data/server/ServerTimeController.h"

namespace framework_extras::systems {

// The player's fights as of now. It names the player by user id and carries no session; the reply updates
// the live account and player state (the latter as "gameData").
class CallRefreshCombatLog : public data::server::CallAt<CallRefreshCombatLog, "CombatLog/RefreshData",
                                                         data::server::CallBase, data::account::LivePlayer> {
  public:
    data::server::LiveModel<data::gamedata::IGameDynamicModel> gameData;

    void Inject(platform::DiContainer& container) {
        ReplyBase::Inject(container);
        gameData.Resolve(container);
    }
    void OnInjected() {
        ReplyBase::OnInjected();
        AddParameter("id_user", player ? player->id_user : std::string());
        AddParameter<int>("time", serverTimeController_ ? serverTimeController_->GetServerTimestamp() : 0);
    }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("gameData", gameData);
    }
};

}  // namespace framework_extras::systems

SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::systems::CallRefreshCombatLog);
