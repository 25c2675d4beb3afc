#include "salon/game/quests/VeskoQuestPersistentService.h"

#include "salon/game/quests/VeskoQuestSystem.h"

namespace salon::game {

std::shared_ptr<rules::VeskoQuestSystemPersistentModel>
VeskoQuestPersistentService::GeneratePersistentData() {
    if (const auto system = _veskoQuestSystem.lock()) system->Save();
    return _questSystemPersistentModel;
}

void VeskoQuestPersistentService::StartSave() {
    _questSystemPersistentModel = std::make_shared<rules::VeskoQuestSystemPersistentModel>();
}

std::shared_ptr<data::records::quests::QuestDynamicModel> VeskoQuestPersistentService::LoadQuest(
    const std::string& questId) {
    if (!_questSystemPersistentModel) return nullptr;
    const auto found = _questSystemPersistentModel->quests.find(questId);
    if (found == _questSystemPersistentModel->quests.end() || !found->second) return nullptr;
    // The quest works on its own copy: the held record stays as it was loaded until the next save.
    return std::make_shared<data::records::quests::QuestDynamicModel>(*found->second);
}

void VeskoQuestPersistentService::SaveQuest(const std::string& questId,
                                            const data::records::quests::QuestDynamicModel& model) {
    const auto system = _veskoQuestSystem.lock();
    if (!system || !system->IsQuestActive(questId)) return;
    if (!_questSystemPersistentModel)
        _questSystemPersistentModel = std::make_shared<rules::VeskoQuestSystemPersistentModel>();
    _questSystemPersistentModel->quests[questId] =
        std::make_shared<data::records::quests::QuestDynamicModel>(model);
}

}  // namespace salon::game
