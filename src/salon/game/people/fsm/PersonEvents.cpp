/*
 * Delivers action events to a person along one path: the outcome picks an event, the EventParam
 * overload drops an unset one, and the name overload drops a null person or an empty name before
 * calling SendEvent.
 */
#include "salon/game/people/fsm/PersonEvents.h"

#include <string>

#include "modules/people/PeopleController.h"
#include "platform/fsm/Action.h"
#include "platform/log/Log.h"

namespace salon::game::people::fsm {

void SendToPerson(modules::people::PeopleController* person, std::string_view eventName) {
    if (person && !eventName.empty()) person->SendEvent(eventName);
}

void SendToPerson(modules::people::PeopleController* person, const platform::fsm::EventParam& event) {
    if (event.IsSet()) SendToPerson(person, event.Name());
}

// An unset choice does not fall back to the other event: with outcome false and only yes set,
// nothing is sent.
void SendOutcome(modules::people::PeopleController* person, bool outcome,
                 const platform::fsm::EventParam& yes, const platform::fsm::EventParam& no) {
    SendToPerson(person, outcome ? yes : no);
}

void ReportNoPerson(const platform::fsm::Action& action, std::string_view expected) {
    platform::Log::Error("#People# Action " + action.TypeName() + " has no " + std::string(expected) +
                         "; it does nothing");
}

}  // namespace salon::game::people::fsm
