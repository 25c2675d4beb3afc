#pragma once

#include <functional>
#include <memory>

#include "modules/time/Secondary/ITimeEventsListener.h"

namespace modules::schedule::Primary {
class IScheduleService;
}

namespace salon::game::time {

// Passes the clock's one event per tick into the salon, only while gameplay runs: every event to the
// schedules, plain minutes also to the client spawner and the energy tutorial check.
class TimeEventsListener final : public modules::time::Secondary::ITimeEventsListener {
  public:
    struct Ports {
        std::function<bool()> isGameplayRunning;  // the game root's flag; none reads as not running
        std::shared_ptr<modules::schedule::Primary::IScheduleService> scheduleService;
        // Whether tap-to-boost can be activated (IBoostingSystem::CanBeActivated); none reads as not.
        std::function<bool()> canBoostBeActivated;
        // The client spawner's minute check (city::PeopleSpawnService::OnGameMinuteElapsed).
        std::function<void(int unifiedTime)> spawnerMinuteElapsed;
        // Whether no menu or popup is open (UI system), and the tutorial gate starting the ENERGY tutorial;
        // the check is skipped while either is empty.
        std::function<bool()> isOnMainMenu;
        std::function<void()> startEnergyTutorial;
    };

    explicit TimeEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnGameMinuteElapsed(int unifiedTime) override;
    void OnGameHourElapsed(int unifiedTime) override;
    void OnGameDayElapsed(int unifiedTime) override;

  private:
    [[nodiscard]] bool IsGameplayRunning() const {
        return ports_.isGameplayRunning && ports_.isGameplayRunning();
    }

    Ports ports_;
};

}  // namespace salon::game::time
