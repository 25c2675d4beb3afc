/*
 * Passes an employee action's events on to the employee's machine. A conditional action tests its
 * condition on entry, sends YesEvent or NoEvent through the shared person-event helpers, then
 * finishes.
 */
#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"

#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::game::people::fsm {

void FlowEmployeeControllerAction::SendToPerson(std::string_view eventName) const {
    // The fsm:: qualifier is needed: a plain SendToPerson would find this class's own overloads,
    // which take no person.
    fsm::SendToPerson(EmployeeController().get(), eventName);
}

void FlowEmployeeControllerAction::SendToPerson(const platform::fsm::EventParam& event) const {
    fsm::SendToPerson(EmployeeController().get(), event);
}

void FlowEmployeeConditionalControllerAction::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

void FlowEmployeeConditionalControllerAction::OnEnter() {
    if (const auto employee = EmployeeController())
        SendOutcome(employee.get(), Condition(), YesEvent, NoEvent);
    else
        ReportNoPerson(*this, "employee");
    Finish();
}

}  // namespace salon::game::people::fsm
