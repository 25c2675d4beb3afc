#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/records/quests/QuestClaimCallData.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "/Quests/Claim": claims a finished quest's rewards.
class CallQuestsClaim : public server::CallWithReply<CallQuestsClaim, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    records::quests::QuestClaimCallData questGachaReward;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/Quests/Claim"); }

    void SetQuestGroup(std::string value) { AddParameter("quest_group", std::move(value)); }
    void SetQuestId(std::string value) { AddParameter("quest_id", std::move(value)); }
    void SetVariant(std::string value) { AddParameter("variant", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("questGachaReward", questGachaReward);
    }

    class Factory : public server::CallCreator<CallQuestsClaim> {};
};

}  // namespace data::calls
