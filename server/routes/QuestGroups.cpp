#include "server/routes/QuestGroups.h"

#include <algorithm>
#include <utility>

namespace server::routes {

namespace {

// How many quests a group offers at a time: all of them when its definition names no number.
std::size_t OfferedAtOnce(const gamedata::QuestGroupDefinition& definition) {
    const std::size_t listed = definition.quests ? definition.quests->size() : 0;
    return definition.active_quests > 0 ? std::min(listed, static_cast<std::size_t>(definition.active_quests))
                                        : listed;
}

}  // namespace

void SeedQuestGroups(RouteContext& context, const std::string& userId) {
    for (const auto& [groupId, definition] : context.document.Tables().questGroups) {
        if (!definition.active_on_register || !definition.quests) continue;
        const std::size_t count = OfferedAtOnce(definition);
        storage::QuestGroupRow group{groupId, {}, static_cast<std::int64_t>(count)};
        group.quests.assign(definition.quests->begin(),
                            definition.quests->begin() + static_cast<long>(count));
        context.store.PutQuestGroup(userId, group);
    }
}

void AdvanceQuestGroup(RouteContext& context, const std::string& userId, storage::QuestGroupRow group,
                       const std::string& claimedQuest) {
    std::erase(group.quests, claimedQuest);
    const auto& groups = context.document.Tables().questGroups;
    const auto definition = groups.find(group.groupId);
    if (definition != groups.end() && definition->second.quests) {
        const auto& listed = *definition->second.quests;
        // The next quest of the definition that the group does not already offer.
        while (group.nextIndex >= 0 && static_cast<std::size_t>(group.nextIndex) < listed.size()) {
            const std::string& next = listed[static_cast<std::size_t>(group.nextIndex++)];
            if (std::ranges::find(group.quests, next) == group.quests.end() &&
                !context.store.HasQuestClaim(userId, group.groupId, next)) {
                group.quests.push_back(next);
                break;
            }
        }
    }
    context.store.PutQuestGroup(userId, group);
}

void WriteQuestGroups(RouteContext& context, const std::string& userId, core::json::Json& dynamicData) {
    core::json::Json groups = core::json::Json::object();
    core::json::Json quests = core::json::Json::object();
    for (const auto& group : context.store.QuestGroups(userId)) {
        groups[group.groupId] = {
            {"id", group.groupId}, {"template_id", group.groupId}, {"quests", group.quests}};
        for (const auto& questId : group.quests) {
            quests[questId] = {{"id", questId}, {"template_id", questId}};
        }
    }
    dynamicData["questGroups"] = std::move(groups);
    dynamicData["quests"] = std::move(quests);
}

}  // namespace server::routes
