#pragma once

#include <memory>
#include <vector>

#include "modules/quests/QuestController.h"
#include "modules/quests/Secondary/IGoalChecker.h"

namespace modules::quests {

// A quest measured on the device: one goal checker per goal, progress kept in the save.
class QuestControllerLocal : public QuestController {
  public:
    // Resolves the checkers, then takes the saved record or, without one, sets the start amounts.
    void Init() override;
    [[nodiscard]] float GetActualAmount(int goalIndex) override;
    void Save() override;

  private:
    [[nodiscard]] std::string GoalText(const std::optional<std::vector<std::string>>& list, int index) const;

    std::vector<std::shared_ptr<Secondary::IGoalChecker>> goalsChecker_;
};

}  // namespace modules::quests
