#include "platform/fsm/Action.h"

#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/objects/GameObject.h"

namespace platform::fsm {

Ref<GameObject> Action::Owner() const { return machine_ ? machine_->Owner() : Ref<GameObject>(); }

void Action::SendEvent(std::string_view eventName) const {
    if (machine_) machine_->SendEvent(eventName);
}

float Action::DeltaTime(bool realTime) const {
    const auto owner = Owner().Get();
    const Engine* engine = owner ? owner->GetEngine() : nullptr;
    if (!engine) return 0.0f;
    return realTime ? engine->clock().unscaledDeltaTime() : engine->clock().deltaTime();
}

}  // namespace platform::fsm
