#include "salon/game/time/VeskoScheduleEventsListener.h"

#include "salon/game/time/ReceptionService.h"
#include "salon/game/time/eScheduleType.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"

namespace salon::game::time {

void VeskoScheduleEventsListener::OnScheduleStarts(const std::string& type) {
    if (!IsGameplayRunning()) return;
    // The start of the open window does not open the reception: the start-up tasks and the employees do.
    if (ParseScheduleType(type) == eScheduleType::open && ports_.updateSpawnRate) ports_.updateSpawnRate();
    if (ports_.cuePropPeople) ports_.cuePropPeople(type, SCHEDULE_STARTS_EVENT);
}

void VeskoScheduleEventsListener::OnScheduleEnds(const std::string& type) {
    if (!IsGameplayRunning()) return;
    if (ParseScheduleType(type) == eScheduleType::open) {
        if (ports_.reception) ports_.reception->Close();
        if (ports_.waitingArea) ports_.waitingArea->RemoveAllElementsFromQueue();
    }
    if (ports_.cuePropPeople) ports_.cuePropPeople(type, SCHEDULE_ENDS_EVENT);
}

}  // namespace salon::game::time
