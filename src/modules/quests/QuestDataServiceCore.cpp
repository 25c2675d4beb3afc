#include "modules/quests/QuestDataServiceCore.h"

#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "platform/di/DiContainer.h"

namespace modules::quests {

QuestDataServiceCore::QuestDataServiceCore(std::shared_ptr<data::gamedata::IGameStaticModel> staticData,
                                           std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicData)
    : _staticData(std::move(staticData)), _dynamicData(std::move(dynamicData)) {}

void QuestDataServiceCore::Inject(platform::DiContainer& container) {
    _staticData = container.TryResolve<data::gamedata::IGameStaticModel>();
    _dynamicData = container.TryResolve<data::gamedata::IGameDynamicModel>();
}

std::shared_ptr<data::records::quests::QuestStaticModel> QuestDataServiceCore::GetQuestDefinition(
    const std::string& staticId) const {
    return _staticData ? _staticData->GetQuest(staticId) : nullptr;
}

std::shared_ptr<data::records::quests::QuestDynamicModel> QuestDataServiceCore::GetQuestServerModel(
    const std::string& questId) const {
    return _dynamicData ? _dynamicData->GetQuest(questId) : nullptr;
}

std::vector<std::string> QuestDataServiceCore::GetQuestGroupList() const {
    return _dynamicData ? _dynamicData->QuestsGroups().ToVector() : std::vector<std::string>();
}

std::shared_ptr<data::records::quests::QuestGroupDynamicModel> QuestDataServiceCore::GetQuestGroupServerModel(
    const std::string& questGroupId) const {
    return _dynamicData ? _dynamicData->GetQuestGroup(questGroupId) : nullptr;
}

}  // namespace modules::quests
