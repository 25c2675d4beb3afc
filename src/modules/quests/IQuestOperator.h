#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/quests/QuestGroupController.h"

namespace modules::quests {

// What the quest system passes its calls to: the live operator, or the null one after Dispose.
class IQuestOperator {
  public:
    virtual ~IQuestOperator() = default;
    // Every group when the list is none.
    virtual void Initialize(const std::optional<std::vector<std::string>>& questGroups) = 0;
    virtual void Save() = 0;
    virtual void RefreshAllGroups() = 0;
    virtual void RefreshById(const std::string& groupName) = 0;
    [[nodiscard]] virtual std::shared_ptr<QuestGroupController> GetQuestGroup(
        const std::string& id) const = 0;
};

}  // namespace modules::quests
