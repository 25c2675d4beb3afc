#include <algorithm>
#include <optional>
#include <string>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

struct QuestClaimRequest {
    std::optional<std::string> quest_group;
    std::optional<std::string> quest_id;

    template <class V>
    void Describe(V& v) {
        v("quest_group", quest_group);
        v("quest_id", quest_id);
    }
};

}  // namespace

Reply QuestsClaim(RouteContext& context) {
    const auto request = context.Read<QuestClaimRequest>();
    const std::string& groupId = Required(request.quest_group, "quest_group");
    const std::string& questId = Required(request.quest_id, "quest_id");
    const auto& tables = context.document.Tables();
    const auto group = tables.questGroups.find(groupId);
    const auto quest = tables.quests.find(questId);
    const bool inGroup = group != tables.questGroups.end() && group->second.quests &&
                         std::ranges::find(*group->second.quests, questId) != group->second.quests->end();
    if (!inGroup || quest == tables.quests.end()) return Reply::Refused(ErrorCodes::QuestsNotFound);
    if (context.store.HasQuestClaim(context.userId, groupId, questId)) {
        return Reply::Refused(ErrorCodes::QuestsAlreadyClaimed);
    }
    const auto& resources = quest->second.reward_resource;
    const auto& amounts = quest->second.reward_amount;
    if (resources && amounts) {
        // The two lists run parallel; a reward without its partner is ignored.
        const std::size_t count = std::min(resources->size(), amounts->size());
        for (std::size_t i = 0; i < count; ++i) {
            if ((*amounts)[i] > 0) AddResource(context, context.userId, (*resources)[i], (*amounts)[i]);
        }
    }
    context.store.AddQuestClaim(context.userId, groupId, questId, context.now);
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json::object();
    members["questGachaReward"] = core::json::Json{{"gacha", core::json::Json::array()}};
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
