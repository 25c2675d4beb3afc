#include <algorithm>
#include <optional>
#include <string>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/QuestGroups.h"
#include "server/routes/Routes.h"
#include "server/routes/StoredRecords.h"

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

struct ProgressSetRequest {
    std::optional<std::string> chapter;
    std::optional<int> current_level;

    template <class V>
    void Describe(V& v) {
        v("chapter", chapter);
        v("current_level", current_level);
    }
};

}  // namespace

Reply QuestsClaim(RouteContext& context) {
    const auto request = context.Read<QuestClaimRequest>();
    const std::string& groupId = Required(request.quest_group, "quest_group");
    const std::string& questId = Required(request.quest_id, "quest_id");
    if (context.store.HasQuestClaim(context.userId, groupId, questId)) {
        return Reply::Refused(ErrorCodes::QuestsAlreadyClaimed);
    }
    // Only a quest the user's group offers now can be claimed.
    const auto group = context.store.FindQuestGroup(context.userId, groupId);
    const auto& quests = context.document.Tables().quests;
    const auto quest = quests.find(questId);
    const bool offered = group && std::ranges::find(group->quests, questId) != group->quests.end();
    if (!offered || quest == quests.end()) return Reply::Refused(ErrorCodes::QuestsNotFound);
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
    AdvanceQuestGroup(context, context.userId, *group, questId);
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json::object();
    WriteQuestGroups(context, context.userId, members["dynamicData"]);
    members["questGachaReward"] = core::json::Json{{"gacha", core::json::Json::array()}};
    return Reply::Ok(std::move(members));
}

// The user's quest groups as they stand.
Reply QuestsRefresh(RouteContext& context) {
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json::object();
    WriteQuestGroups(context, context.userId, members["dynamicData"]);
    return Reply::Ok(std::move(members));
}

// Stores the level a player reached in one progress entry (a framework tutorial's, for one) and answers
// with every entry of the player.
Reply ProgressSet(RouteContext& context) {
    const auto request = context.Read<ProgressSetRequest>();
    const std::string& chapter = Required(request.chapter, "chapter");
    if (!request.current_level) return Reply::Refused(ErrorCodes::BadParameters);
    core::json::Json entry = {{"id", chapter}, {"currentLevel", *request.current_level}};
    context.store.Templates().PutRecord(context.userId, kProgressKind, chapter, entry.dump());
    core::json::Json members = core::json::Json::object();
    members["dynamicData"] = core::json::Json::object();
    WriteProgress(context, context.userId, members["dynamicData"]);
    return Reply::Ok(std::move(members));
}

void WriteProgress(RouteContext& context, const std::string& userId, core::json::Json& dynamicData) {
    dynamicData["progress"] = RecordsJson(context, userId, kProgressKind);
}

}  // namespace server::routes
