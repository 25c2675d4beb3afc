/*
 * Holds one quest record that loading reads from and saving rebuilds, with the quest system
 * deciding which quests enter it.
 */
#include "salon/game/quests/VeskoQuestPersistentService.h"

#include "salon/game/quests/VeskoQuestSystem.h"

namespace salon::game {

std::shared_ptr<rules::VeskoQuestSystemPersistentModel>
VeskoQuestPersistentService::GeneratePersistentData() {
    // If the system is gone, the record is returned as it stands, which is null when none was
    // loaded or started.
    if (const auto system = veskoQuestSystem_.lock()) system->Save();
    return questSystemPersistentModel_;
}

void VeskoQuestPersistentService::StartSave() {
    // A new object, not a cleared one: other holders of the old record keep its contents, and
    // quests no longer saved do not carry over.
    questSystemPersistentModel_ = std::make_shared<rules::VeskoQuestSystemPersistentModel>();
}

std::shared_ptr<data::records::quests::QuestDynamicModel> VeskoQuestPersistentService::LoadQuest(
    const std::string& questId) {
    if (!questSystemPersistentModel_) return nullptr;
    const auto found = questSystemPersistentModel_->quests.find(questId);
    if (found == questSystemPersistentModel_->quests.end() || !found->second) return nullptr;
    // The quest works on its own copy: the held record stays as it was loaded until the next save.
    return std::make_shared<data::records::quests::QuestDynamicModel>(*found->second);
}

void VeskoQuestPersistentService::SaveQuest(const std::string& questId,
                                            const data::records::quests::QuestDynamicModel& model) {
    const auto system = veskoQuestSystem_.lock();
    // Quests outside the active set are dropped silently. For an active one a copy is stored,
    // replacing any earlier entry under its id.
    if (!system || !system->IsQuestActive(questId)) return;
    if (!questSystemPersistentModel_)
        questSystemPersistentModel_ = std::make_shared<rules::VeskoQuestSystemPersistentModel>();
    questSystemPersistentModel_->quests[questId] =
        std::make_shared<data::records::quests::QuestDynamicModel>(model);
}

}  // namespace salon::game
