/*
 * Joins two interfaces over one shared record: whole records pass in and out on the save
 * document's side, while single quests are loaded and saved by id on the quest side.
 */
#pragma once

#include <memory>
#include <string>

#include "modules/quests/Secondary/IQuestPersistentService.h"
#include "salon/rules/quests/IVeskoQuestPersistenceService.h"

namespace salon::game {

class VeskoQuestSystem;

// The save document's quests: the state of the active quests only.
class VeskoQuestPersistentService : public modules::quests::Secondary::IQuestPersistentService,
                                    public rules::IVeskoQuestPersistenceService {
  public:
    explicit VeskoQuestPersistentService(std::weak_ptr<VeskoQuestSystem> questSystem)
        : veskoQuestSystem_(std::move(questSystem)) {}

    // Shares the given record without copying it; after a null one, LoadQuest returns null until a
    // save creates a record.
    void LoadPersistentData(std::shared_ptr<rules::VeskoQuestSystemPersistentModel> record) override {
        questSystemPersistentModel_ = std::move(record);
    }
    std::shared_ptr<rules::VeskoQuestSystemPersistentModel> GeneratePersistentData() override;

    void StartSave() override;
    void EndSave() override {}
    std::shared_ptr<data::records::quests::QuestDynamicModel> LoadQuest(const std::string& questId) override;
    void SaveQuest(const std::string& questId,
                   const data::records::quests::QuestDynamicModel& model) override;

  private:
    // Weak, so this service does not keep the system alive; SaveQuest does nothing once it is
    // gone.
    std::weak_ptr<VeskoQuestSystem> veskoQuestSystem_;
    std::shared_ptr<rules::VeskoQuestSystemPersistentModel> questSystemPersistentModel_;
};

}  // namespace salon::game
