#pragma once

#include <string_view>

#include "platform/fsm/Param.h"

namespace modules::people {
class PeopleController;
}
namespace platform::fsm {
class Action;
}

namespace salon::game::people::fsm {

// Sends the event to the person's machine; the deepest enabled machine of the person receives it.
// Nothing without a person, a view or an event name.
void SendToPerson(modules::people::PeopleController* person, std::string_view eventName);
void SendToPerson(modules::people::PeopleController* person, const platform::fsm::EventParam& event);

// A conditional action's outcome: YesEvent when true, NoEvent when false, each only when set.
void SendOutcome(modules::people::PeopleController* person, bool outcome,
                 const platform::fsm::EventParam& yes, const platform::fsm::EventParam& no);

// The error line of an action that runs without the person its machine should have handed it.
void ReportNoPerson(const platform::fsm::Action& action, std::string_view expected);

}  // namespace salon::game::people::fsm
