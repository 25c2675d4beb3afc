/*
 * Gives person actions their link to the person's machine and runs yes/no tests on that person. A
 * test starts in OnEnter, which calls the derived Condition() and passes the answer on with both
 * events. The template bodies live in this source, so the instantiations at the end decide which
 * person kinds can use them.
 */
#include "salon/game/people/fsm/FlowControllerAction.h"

#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/stories/PropPeopleController.h"

namespace salon::game::people::fsm {

template <class TController>
void FlowControllerAction<TController>::SendToPerson(std::string_view eventName) const {
    // The fsm:: prefix reaches the free function; unqualified, the name would find these members
    // instead.
    fsm::SendToPerson(Controller().get(), eventName);
}

template <class TController>
void FlowControllerAction<TController>::SendToPerson(const platform::fsm::EventParam& event) const {
    fsm::SendToPerson(Controller().get(), event);
}

template <class TBase>
void FlowConditionalAction<TBase>::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

template <class TBase>
void FlowConditionalAction<TBase>::OnEnter() {
    // The shared pointer is held through the test and the sending, so the person cannot be
    // destroyed halfway.
    if (const auto person = this->Controller())
        SendOutcome(person.get(), Condition(), YesEvent, NoEvent);
    else
        ReportNoPerson(*this, TBase::kPersonKind);
    this->Finish();
}

// A new person kind needs its own line here, or its uses of these members fail to link.
template class FlowControllerAction<rules::VeskoPeopleController>;
template class FlowControllerAction<rules::ClientController>;
template class FlowControllerAction<rules::EmployeeController>;
template class FlowControllerAction<rules::PropPeopleController>;
template class FlowConditionalAction<FlowPeopleControllerAction>;
template class FlowConditionalAction<FlowReceptionPeopleControllerAction>;
template class FlowConditionalAction<FlowClientControllerAction>;
template class FlowConditionalAction<FlowEmployeeControllerAction>;

}  // namespace salon::game::people::fsm
