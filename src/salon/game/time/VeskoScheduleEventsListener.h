#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/schedule/Secondary/IScheduleEventsListener.h"

namespace salon::rules::Secondary {
class IWaitingAreaService;
}

namespace salon::game::time {

class ReceptionService;

// The salon's side of the daily schedules, only while gameplay runs: the opening window re-rates client
// spawning, its end closes the reception and empties the waiting area; decorative people whose trigger
// is the schedule's type are cued either way.
class VeskoScheduleEventsListener final : public modules::schedule::Secondary::IScheduleEventsListener {
  public:
    static constexpr const char* SCHEDULE_STARTS_EVENT = "SCHEDULE_STARTS";
    static constexpr const char* SCHEDULE_ENDS_EVENT = "SCHEDULE_ENDS";

    struct Ports {
        std::function<bool()> isGameplayRunning;  // the game root's flag; none reads as not running
        std::shared_ptr<ReceptionService> reception;
        std::shared_ptr<rules::Secondary::IWaitingAreaService> waitingArea;
        // The client spawner's spawn-rate update (city::PeopleSpawnService::UpdateSpawnRate).
        std::function<void()> updateSpawnRate;
        // The decorative people whose schedule trigger equals the type hear the event (PropPeopleCues).
        std::function<void(const std::string& scheduleType, const char* fsmEvent)> cuePropPeople;
    };

    explicit VeskoScheduleEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnScheduleStarts(const std::string& type) override;
    void OnScheduleEnds(const std::string& type) override;

  private:
    [[nodiscard]] bool IsGameplayRunning() const {
        return ports_.isGameplayRunning && ports_.isGameplayRunning();
    }

    Ports ports_;
};

}  // namespace salon::game::time
