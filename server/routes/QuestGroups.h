#pragma once

#include <string>

#include "core/json/Json.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// Gives a new user every quest group marked for registration, each offering its first quests.
void SeedQuestGroups(RouteContext& context, const std::string& userId);
// Takes a claimed quest out of the user's group and offers the group's next quest in its place.
void AdvanceQuestGroup(RouteContext& context, const std::string& userId, storage::QuestGroupRow group,
                       const std::string& claimedQuest);
// The user's quest groups and the quests they offer, as the members "questGroups" and "quests" of a
// reply's dynamic data.
void WriteQuestGroups(RouteContext& context, const std::string& userId, core::json::Json& dynamicData);

}  // namespace server::routes
