#include "modules/away/AwayService.h"

#include <algorithm>
#include <utility>

namespace modules::away {

AwayService::AwayService(std::shared_ptr<Secondary::IAwayTimeService> timeService,
                         std::shared_ptr<Secondary::IAwaySimulatorService> simulationService,
                         std::shared_ptr<const Settings> settings)
    : _timeService(std::move(timeService)),
      _simulationService(std::move(simulationService)),
      _settings(std::move(settings)) {}

int AwayService::CalculateRealTimeAway() {
    if (!_timeService) return 0;
    // The start is asked for before now.
    const int start = _timeService->CalculateTimeAwayStartTime();
    const int now = _timeService->GetCurrentTime();
    return now - start;
}

int AwayService::CalculateLimitedTimeAway() {
    return std::min(CalculateRealTimeAway(), CalculateTimeAwayLimit());
}

int AwayService::CalculateTimeAwayLimit() {
    return _timeService ? _timeService->CalculateTimeAwayLimit() : 0;
}

std::shared_ptr<Secondary::IAwaySimulationResult> AwayService::SimulateGame(int seconds) {
    return _simulationService ? _simulationService->SimulateGame(seconds) : nullptr;
}

}  // namespace modules::away
