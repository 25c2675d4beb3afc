/*
 * Forwards clock ticks through optional ports after checking each time that gameplay runs; a tick
 * that arrives while it does not is dropped, not queued.
 */
#include "salon/game/time/TimeEventsListener.h"

#include "modules/schedule/Primary/IScheduleService.h"

namespace salon::game::time {

void TimeEventsListener::OnGameMinuteElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (ports_.scheduleService) ports_.scheduleService->OnGameMinuteElapsed(unifiedTime);
    // The spawner is told after the schedules' call for the same minute has returned.
    if (ports_.spawnerMinuteElapsed) ports_.spawnerMinuteElapsed(unifiedTime);
    if (!ports_.startEnergyTutorial || !ports_.isOnMainMenu || !ports_.isOnMainMenu()) return;
    // Nothing here remembers an earlier start, so this call repeats on every minute that passes
    // the checks.
    if (ports_.canBoostBeActivated && ports_.canBoostBeActivated()) ports_.startEnergyTutorial();
}

void TimeEventsListener::OnGameHourElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (ports_.scheduleService) ports_.scheduleService->OnGameHourElapsed(unifiedTime);
}

void TimeEventsListener::OnGameDayElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (ports_.scheduleService) ports_.scheduleService->OnGameDayElapsed(unifiedTime);
}

}  // namespace salon::game::time
