#pragma once

#include <string>

namespace modules::quests::Secondary {

// Measures one kind of goal; a quest's "goal_check" names the checker bound under that id.
class IGoalChecker {
  public:
    virtual ~IGoalChecker() = default;
    [[nodiscard]] virtual int GetActualValue(const std::string& parameter) = 0;
};

}  // namespace modules::quests::Secondary
