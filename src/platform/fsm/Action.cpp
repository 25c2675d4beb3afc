#include "platform/fsm/Action.h"

#include "platform/fsm/Machine.h"

namespace platform::fsm {

const std::string Action::kNoTypeName;

Ref<GameObject> Action::Owner() const { return machine_ ? machine_->Owner() : Ref<GameObject>(); }

void Action::SendEvent(std::string_view eventName) const {
    if (machine_) machine_->SendEvent(eventName);
}

}  // namespace platform::fsm
