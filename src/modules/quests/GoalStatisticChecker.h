#pragma once

#include <memory>
#include <string>

#include "modules/quests/Secondary/IGoalChecker.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"

namespace platform {
class DiContainer;
}

namespace modules::quests {

// A statistic's value: its integer counter, else its float one, else its double one, truncated toward zero.
class GoalStatisticChecker : public Secondary::IGoalChecker {
  public:
    GoalStatisticChecker() = default;
    explicit GoalStatisticChecker(std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics)
        : statistics_(std::move(statistics)) {}
    void Inject(platform::DiContainer& container);

    [[nodiscard]] int GetActualValue(const std::string& parameter) override;

  private:
    std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace modules::quests
