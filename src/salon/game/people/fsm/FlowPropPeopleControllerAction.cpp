/*
 * Sends a decorative person's events to that person by forwarding to the free helpers, which skip
 * a null person and an empty or unset event.
 */
#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"

#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/people/PropPeopleController.h"

namespace salon::game::people::fsm {

void FlowPropPeopleControllerAction::SendToPerson(std::string_view eventName) const {
    fsm::SendToPerson(PropPeopleController().get(), eventName);
}

void FlowPropPeopleControllerAction::SendToPerson(const platform::fsm::EventParam& event) const {
    fsm::SendToPerson(PropPeopleController().get(), event);
}

}  // namespace salon::game::people::fsm
