#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/quests/IQuestOperator.h"
#include "platform/di/ContainerHandle.h"

namespace modules::quests {

// The quests of the player: a live operator between Initialize and Dispose, a null one after. Calls
// before the first Initialize do nothing.
class QuestSystem {
  public:
    virtual ~QuestSystem() = default;
    void Inject(platform::DiContainer& container);

    void Initialize(const std::optional<std::vector<std::string>>& questGroups = std::nullopt);
    void Dispose();
    void Save();
    void RefreshAllGroups();
    void RefreshById(const std::string& groupName);
    [[nodiscard]] std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string& questGroupId) const;

  protected:
    platform::ContainerHandle container_;
    std::shared_ptr<IQuestOperator> currentOperator_;
};

}  // namespace modules::quests
