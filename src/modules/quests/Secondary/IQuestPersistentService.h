#pragma once

#include <memory>
#include <string>

#include "data/records/quests/QuestDynamicModel.h"

namespace modules::quests::Secondary {

// Where local quests keep their progress between runs.
class IQuestPersistentService {
  public:
    virtual ~IQuestPersistentService() = default;
    virtual void StartSave() = 0;
    virtual void EndSave() = 0;
    // Null when the quest has no saved record.
    [[nodiscard]] virtual std::shared_ptr<data::records::quests::QuestDynamicModel> LoadQuest(
        const std::string& questId) = 0;
    virtual void SaveQuest(const std::string& questId,
                           const data::records::quests::QuestDynamicModel& model) = 0;
};

}  // namespace modules::quests::Secondary
