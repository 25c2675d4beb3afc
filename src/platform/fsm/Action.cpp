/*
 * Forwards an action's calls to the machine that holds it; without a machine, finishing sets the
 * flag directly, events are dropped and the owner is an empty reference.
 */
#include "platform/fsm/Action.h"

#include "platform/fsm/Machine.h"
#include "platform/fsm/Param.h"

namespace platform::fsm {

const std::string Action::kNoTypeName;

void Action::Finish() {
    if (machine_)
        machine_->MarkFinished(*finished_);
    else
        *finished_ = true;
}

Ref<GameObject> Action::Owner() const { return machine_ ? machine_->Owner() : Ref<GameObject>(); }

void Action::SendEvent(std::string_view eventName) const {
    if (machine_) machine_->SendEvent(eventName);
}

void Action::SendEvent(const EventParam& event) const {
    if (!machine_) return;
    const int index = event.EventIndex();
    // An unresolved parameter has no usable index, so its name is sent instead.
    if (index == EventParam::kUnresolved)
        machine_->SendEvent(event.Name());
    else
        machine_->SendEventAt(index);
}

}  // namespace platform::fsm
