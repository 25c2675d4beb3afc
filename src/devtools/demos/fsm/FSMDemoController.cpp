#include "devtools/demos/fsm/FSMDemoController.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace devtools::demos::fsm {

void FSMDemoController::Start() {
    const auto object = fsmObject.Get();
    fsmUnit_ = object ? object->GetComponent<core::fsm::Fsm>() : platform::Ref<core::fsm::Fsm>();
    if (!fsmUnit_) {
        platform::Log::Error("#FsmDemo# " + name() + " has no state-machine wrapper to drive");
        return;
    }
    // Initialize leaves the whole tree switched off; only the root is switched on again.
    fsmUnit_->Initialize();
    fsmUnit_->Enable();
    fsmUnit_->SetGlobalFloat("Speed", 5.0f);
}

void FSMDemoController::Update() {
    if (!fsmUnit_) return;
    auto* world = GetWorld();
    fsmUnit_->Tick(world ? world->clock().deltaTime() : 0.0f);
    const auto* input = world ? world->input() : nullptr;
    if (!input) return;
    static constexpr std::pair<int, std::string_view> kButtons[] = {
        {0, kLeftClick}, {2, kMiddleClick}, {1, kRightClick}};
    for (const auto& [button, event] : kButtons) {
        // A machine may switch its unit off on an event; the next one still goes to the innermost on.
        if (input->GetMouseButtonUp(button) && fsmUnit_) fsmUnit_->SendEvent(event);
    }
}

void FSMDemoController::Dispose() {
    if (fsmUnit_) fsmUnit_->Dispose();
}

}  // namespace devtools::demos::fsm
