/*
 * Runs one simulation of an absence: converts the real seconds to game time, lets the daily
 * summary fill in the result, then moves the game clock. Without a time service the game time is 0
 * and the clock is left alone.
 */
#include "salon/game/away/AwaySimulatorService.h"

#include <string>
#include <utility>

#include "modules/time/Primary/ITimeService.h"
#include "modules/time/TimeService.h"
#include "platform/log/Log.h"
#include "salon/game/away/AwayDailySummarySimulatorSubService.h"
#include "salon/game/away/SimulationResult.h"

namespace salon::game::away {

namespace {
constexpr const char* kAwaySimulatorTag = "#SIMULATION# ";
}

AwaySimulatorService::AwaySimulatorService(std::shared_ptr<modules::time::Primary::ITimeService> timeService,
                                           std::shared_ptr<AwayDailySummarySimulatorSubService> dailySummary)
    : timeService_(std::move(timeService)), dailySummary_(std::move(dailySummary)) {}

std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> AwaySimulatorService::SimulateGame(
    int seconds) {
    // Stays true until the clock has moved, so a handler of the clock's event can see through
    // IsSimulating that a simulation is running.
    isSimulating_ = true;
    // The seconds pass through a float, which holds every whole number only up to 16777216, about
    // 194 days; larger values may be rounded.
    const int gameTime =
        timeService_ ? timeService_->ConvertFromRealDurationToUnifiedDuration(static_cast<float>(seconds))
                     : 0;
    auto result = std::make_shared<SimulationResult>(gameTime, seconds);
    platform::Log::Info(std::string(kAwaySimulatorTag) + "Start simulation");
    // Comes before MoveClock, so the earnings are worked out while the clock still shows its old
    // time.
    if (dailySummary_) dailySummary_->Simulate(gameTime, *result);
    MoveClock(gameTime);
    const std::string readable = timeService_ ? timeService_->ToReadableGameTime(gameTime) : "";
    platform::Log::Info(std::string(kAwaySimulatorTag) + "---- Game Time simulated = " + readable +
                        ". Real time: " + std::to_string(seconds) + " seconds");
    platform::Log::Info(std::string(kAwaySimulatorTag) + "End simulation");
    isSimulating_ = false;
    return result;
}

// An absence of 2 days and 3 hours moves the clock on by 3 hours.
void AwaySimulatorService::MoveClock(int gameTime) {
    if (!timeService_) return;
    // Whole days bring the clock back where it was. The clock reads the sum as hours and minutes apart, so
    // minutes past 59 and hours past 23 carry over.
    timeService_->SetGameTime(timeService_->GameTime() + gameTime % modules::time::TimeService::UNIFIED_DAY);
    // Recomputes the clock and raises its one event.
    timeService_->AdvanceGameTime(0);
}

}  // namespace salon::game::away
