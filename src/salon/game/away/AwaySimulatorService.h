#pragma once

#include <memory>

#include "modules/away/Secondary/IAwaySimulatorService.h"

namespace modules::time::Primary {
class ITimeService;
}

namespace salon::game::away {

class AwayDailySummarySimulatorSubService;

// Simulates the time away: the earnings of the daily summary, then the clock moved on by the part of the
// game time that is not whole days.
class AwaySimulatorService : public modules::away::Secondary::IAwaySimulatorService {
  public:
    AwaySimulatorService(std::shared_ptr<modules::time::Primary::ITimeService> timeService,
                         std::shared_ptr<AwayDailySummarySimulatorSubService> dailySummary);

    [[nodiscard]] std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> SimulateGame(
        int seconds) override;

    [[nodiscard]] bool IsSimulating() const { return isSimulating_; }

  private:
    void MoveClock(int gameTime);

    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<AwayDailySummarySimulatorSubService> dailySummary_;
    bool isSimulating_ = false;
};

}  // namespace salon::game::away
