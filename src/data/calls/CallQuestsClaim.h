/*
 * Names one quest by group, id and variant, and reads its gacha reward from the reply beside the
 * live account and dynamic data.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/records/quests/QuestClaimCallData.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Claims a finished quest's rewards.
class CallQuestsClaim : public server::CallAt<CallQuestsClaim, "/Quests/Claim", server::CallSessionAtCreation,
                                              account::LivePlayer, gamedata::LiveDynamicData> {
  public:
    // CallInApp and CallInGame take GachaPrizesReply in as a part of the reply itself; here the
    // reward is a nested member with its own name.
    records::quests::QuestClaimCallData questGachaReward;

    void SetQuestGroup(std::string value) { AddParameter("quest_group", std::move(value)); }
    void SetQuestId(std::string value) { AddParameter("quest_id", std::move(value)); }
    void SetVariant(std::string value) { AddParameter("variant", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("questGachaReward", questGachaReward);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallQuestsClaim);
