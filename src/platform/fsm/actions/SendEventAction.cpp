/*
 * Finishes before sending; an unset event sends nothing, and a delayed one goes by name to the
 * machine, if there is one.
 */
#include "platform/fsm/actions/SendEventAction.h"

#include "platform/fsm/Machine.h"

namespace platform::fsm::actions {

void SendEventAction::OnEnter() {
    Finish();
    if (!sendEvent.IsSet()) return;
    if (nextFrame.Value()) {
        if (Machine* machine = GetMachine()) machine->SendEventNextStep(sendEvent.Name());
    } else {
        SendEvent(sendEvent);
    }
}

}  // namespace platform::fsm::actions
