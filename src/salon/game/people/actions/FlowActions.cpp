#include "salon/game/people/actions/FlowActions.h"

#include "core/fsm/FsmNode.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace salon::game::people::actions {

void ReturnToParent::Describe(platform::fsm::ParamVisitor& v) { v("eventToSend", eventToSend); }

void ReturnToParent::OnEnter() {
    if (auto* object = Owner().Get()) {
        if (auto* wrapper = object->GetComponent<core::fsm::FsmNode>().Get()) wrapper->Disable();
    }
    if (PeopleController())
        SendToPerson(eventToSend.Value());
    else
        platform::Log::Error("#People# ReturnToParent has no person: " + eventToSend.Value() +
                             " reaches no parent machine");
    Finish();
}

}  // namespace salon::game::people::actions
