/*
 * Answers quest lookups by passing them on: definitions come from the static game data, while
 * quest records, groups and the group list come from the dynamic data. Without its source a lookup
 * gives null, or an empty list.
 */
#include "modules/quests/QuestDataServiceCore.h"

#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "platform/di/DiContainer.h"

namespace modules::quests {

// Sets the sources directly instead of through the container; a later Inject replaces both.
QuestDataServiceCore::QuestDataServiceCore(std::shared_ptr<data::gamedata::IGameStaticModel> staticData,
                                           std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicData)
    : staticData_(std::move(staticData)), dynamicData_(std::move(dynamicData)) {}

void QuestDataServiceCore::Inject(platform::DiContainer& container) {
    staticData_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    dynamicData_ = container.TryResolve<data::gamedata::IGameDynamicModel>();
}

std::shared_ptr<data::records::quests::QuestStaticModel> QuestDataServiceCore::GetQuestDefinition(
    const std::string& staticId) const {
    return staticData_ ? staticData_->GetQuest(staticId) : nullptr;
}

// Callers that change the record work on a copy, as the quest controllers do.
std::shared_ptr<data::records::quests::QuestDynamicModel> QuestDataServiceCore::GetQuestServerModel(
    const std::string& questId) const {
    return dynamicData_ ? dynamicData_->GetQuest(questId) : nullptr;
}

std::vector<std::string> QuestDataServiceCore::GetQuestGroupList() const {
    // Returned by value, so the caller can loop over it while the groups change.
    return dynamicData_ ? dynamicData_->QuestsGroups().ToVector() : std::vector<std::string>();
}

std::shared_ptr<data::records::quests::QuestGroupDynamicModel> QuestDataServiceCore::GetQuestGroupServerModel(
    const std::string& questGroupId) const {
    return dynamicData_ ? dynamicData_->GetQuestGroup(questGroupId) : nullptr;
}

}  // namespace modules::quests
