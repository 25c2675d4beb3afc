/*
 * Sends events to the client's machine and turns a test on the client into YesEvent or NoEvent.
 * OnEnter locks the client once and holds it while Condition() runs and the outcome is sent.
 * Without a client it reports that, and it finishes either way.
 */
#include "salon/game/people/fsm/FlowClientControllerAction.h"

#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/clients/ClientController.h"

namespace salon::game::people::fsm {

void FlowClientControllerAction::SendToPerson(std::string_view eventName) const {
    fsm::SendToPerson(ClientController().get(), eventName);
}

void FlowClientControllerAction::SendToPerson(const platform::fsm::EventParam& event) const {
    fsm::SendToPerson(ClientController().get(), event);
}

void FlowClientConditionalControllerAction::Describe(platform::fsm::ParamVisitor& v) {
    v("YesEvent", YesEvent);
    v("NoEvent", NoEvent);
}

void FlowClientConditionalControllerAction::OnEnter() {
    if (const auto client = ClientController())
        SendOutcome(client.get(), Condition(), YesEvent, NoEvent);
    else
        ReportNoPerson(*this, "client");
    Finish();
}

}  // namespace salon::game::people::fsm
