#include "salon/game/time/VeskoScheduleEventsListener.h"

#include "salon/game/time/ReceptionService.h"
#include "salon/game/time/eScheduleType.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"

namespace salon::game::time {

void VeskoScheduleEventsListener::OnScheduleStarts(const std::string& type) {
    if (!IsGameplayRunning()) return;
    // The start of the open window does not open the reception: the start-up tasks and the employees do.
    if (ParseScheduleType(type) == eScheduleType::open && _ports.updateSpawnRate) _ports.updateSpawnRate();
    if (_ports.cuePropPeople) _ports.cuePropPeople(type, SCHEDULE_STARTS_EVENT);
}

void VeskoScheduleEventsListener::OnScheduleEnds(const std::string& type) {
    if (!IsGameplayRunning()) return;
    if (ParseScheduleType(type) == eScheduleType::open) {
        if (_ports.reception) _ports.reception->Close();
        if (_ports.waitingArea) _ports.waitingArea->RemoveAllElementsFromQueue();
    }
    if (_ports.cuePropPeople) _ports.cuePropPeople(type, SCHEDULE_ENDS_EVENT);
}

}  // namespace salon::game::time
