/*
 * Works out how long the player was away from two readings of the time port, holds that to the
 * port's limit, and passes simulation requests to the simulator port.
 */
#include "modules/away/AwayService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace modules::away {

AwayService::AwayService(std::shared_ptr<Secondary::IAwayTimeService> timeService,
                         std::shared_ptr<Secondary::IAwaySimulatorService> simulationService,
                         std::shared_ptr<const Settings> settings)
    : timeService_(std::move(timeService)),
      simulationService_(std::move(simulationService)),
      settings_(std::move(settings)) {}

int AwayService::CalculateRealTimeAway() {
    if (!timeService_) return 0;
    // The start is asked for before now.
    const int start = timeService_->CalculateTimeAwayStartTime();
    const int now = timeService_->GetCurrentTime();
    // A start read from a damaged save can lie so far from now that the difference leaves the int range.
    const std::int64_t away = static_cast<std::int64_t>(now) - start;
    // With a 32-bit int, a start of -2000000000 and a now of 2000000000 give 4000000000, held to
    // 2147483647. The subtraction is done in 64 bits, since in int it would overflow before it
    // could be checked.
    const std::int64_t held =
        std::clamp<std::int64_t>(away, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (held != away)
        platform::Log::Warning("#Away# The time away from " + std::to_string(start) + " to " +
                               std::to_string(now) + " is out of range; held at " + std::to_string(held));
    return static_cast<int>(held);
}

// Only the upper side is limited: 160 seconds with a limit of 100 give 100, while -10 stays -10.
// Without a time port both values are 0.
int AwayService::CalculateLimitedTimeAway() {
    return std::min(CalculateRealTimeAway(), CalculateTimeAwayLimit());
}

int AwayService::CalculateTimeAwayLimit() {
    return timeService_ ? timeService_->CalculateTimeAwayLimit() : 0;
}

// Does not apply the limit itself; a caller that wants it passes the result of
// CalculateLimitedTimeAway.
std::shared_ptr<Secondary::IAwaySimulationResult> AwayService::SimulateGame(int seconds) {
    return simulationService_ ? simulationService_->SimulateGame(seconds) : nullptr;
}

}  // namespace modules::away
