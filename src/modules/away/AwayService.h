#pragma once

#include <memory>

#include "modules/away/AwayServiceSettings.h"
#include "modules/away/Primary/IAwayService.h"
#include "modules/away/Secondary/IAwaySimulatorService.h"
#include "modules/away/Secondary/IAwayTimeService.h"

namespace modules::away {

// Asks the ports every time; keeps nothing. Without a time port no time has passed; without a simulator
// there is no result.
class AwayService : public Primary::IAwayService {
  public:
    using Settings = AwayServiceSettings;

    AwayService(std::shared_ptr<Secondary::IAwayTimeService> timeService,
                std::shared_ptr<Secondary::IAwaySimulatorService> simulationService,
                std::shared_ptr<const Settings> settings);

    void Initialize() override {}
    void Dispose() override {}
    [[nodiscard]] int CalculateRealTimeAway() override;
    [[nodiscard]] int CalculateLimitedTimeAway() override;
    [[nodiscard]] int CalculateTimeAwayLimit() override;
    [[nodiscard]] std::shared_ptr<Secondary::IAwaySimulationResult> SimulateGame(int seconds) override;

  private:
    std::shared_ptr<Secondary::IAwayTimeService> timeService_;
    std::shared_ptr<Secondary::IAwaySimulatorService> simulationService_;
    std::shared_ptr<const Settings> settings_;  // read by nothing yet
};

}  // namespace modules::away
