#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

#include "platform/di/DiContainer.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::game::people::fsm {

void FlowPeopleControllerAction::SendToPerson(std::string_view eventName) const {
    fsm::SendToPerson(PeopleController().get(), eventName);
}

void FlowPeopleControllerAction::SendToPerson(const platform::fsm::EventParam& event) const {
    fsm::SendToPerson(PeopleController().get(), event);
}

void FlowConditionalPeopleControllerAction::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

void FlowConditionalPeopleControllerAction::OnEnter() {
    if (const auto person = PeopleController())
        SendOutcome(person.get(), Condition(), YesEvent, NoEvent);
    else
        ReportNoPerson(*this, "person");
    Finish();
}

void FlowReceptionPeopleControllerAction::Inject(platform::DiContainer& container) {
    _reception = container.TryResolve<time::ReceptionService>();
}

void FlowReceptionConditionalControllerAction::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

void FlowReceptionConditionalControllerAction::OnEnter() {
    if (const auto person = PeopleController())
        SendOutcome(person.get(), Condition(), YesEvent, NoEvent);
    else
        ReportNoPerson(*this, "person");
    Finish();
}

}  // namespace salon::game::people::fsm
