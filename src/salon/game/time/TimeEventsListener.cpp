#include "salon/game/time/TimeEventsListener.h"

#include "modules/schedule/Primary/IScheduleService.h"

namespace salon::game::time {

void TimeEventsListener::OnGameMinuteElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (_ports.scheduleService) _ports.scheduleService->OnGameMinuteElapsed(unifiedTime);
    if (_ports.spawnerMinuteElapsed) _ports.spawnerMinuteElapsed(unifiedTime);
    if (!_ports.startEnergyTutorial || !_ports.isOnMainMenu || !_ports.isOnMainMenu()) return;
    if (_ports.canBoostBeActivated && _ports.canBoostBeActivated()) _ports.startEnergyTutorial();
}

void TimeEventsListener::OnGameHourElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (_ports.scheduleService) _ports.scheduleService->OnGameHourElapsed(unifiedTime);
}

void TimeEventsListener::OnGameDayElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (_ports.scheduleService) _ports.scheduleService->OnGameDayElapsed(unifiedTime);
}

}  // namespace salon::game::time
