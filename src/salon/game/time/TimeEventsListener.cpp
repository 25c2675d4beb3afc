#include "salon/game/time/TimeEventsListener.h"

#include "modules/schedule/Primary/IScheduleService.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"

namespace salon::game::time {

void TimeEventsListener::OnGameMinuteElapsed(int unifiedTime) {
    if (!IsGameplayRunning()) return;
    if (_ports.scheduleService) _ports.scheduleService->OnGameMinuteElapsed(unifiedTime);
    if (_ports.spawnerMinuteElapsed) _ports.spawnerMinuteElapsed(unifiedTime);
    const bool onMainMenu = _ports.isOnMainMenu && _ports.isOnMainMenu();
    if (onMainMenu && _ports.boostingSystem && _ports.boostingSystem->CanBeActivated() &&
        _ports.startEnergyTutorial)
        _ports.startEnergyTutorial();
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
