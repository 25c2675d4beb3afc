/*
 * Switches an injected state machine on and schedules one delayed start event for it on a tween
 * sequence. Inject has to run before Initialize, and Dispose cancels the event and switches the
 * machine off.
 */
#include "devtools/demos/walk/ExampleScript.h"

#include "data/account/UserModel.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/log/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace devtools::demos::walk {

void ExampleScript::Inject(platform::DiContainer& container) {
    userModel_ = container.TryResolve<data::account::UserModel>();
    fsm_ = container.TryResolveRef<platform::fsm::MachineComponent>();
    tweens_ = container.TryResolve<platform::tween::TweenManager>();
}

void ExampleScript::Initialize() {
    if (!fsm_) {
        platform::Log::Warning("#ExampleScript# No state machine to start");
        return;
    }
    fsm_->SetEnabled(true);
    if (!tweens_) return;
    start_ = tweens_->CreateSequence();
    start_->AppendInterval(kStartDelay);
    // The callback holds its own copy of the handle instead of `this`, and tests it because the
    // machine may be gone when the delay ends.
    start_->AppendCallback([machine = fsm_] {
        if (machine) machine->SendEvent(kStartEvent);
    });
}

void ExampleScript::Dispose() {
    if (start_) start_->Kill();
    start_.reset();
    if (fsm_) fsm_->SetEnabled(false);
}

}  // namespace devtools::demos::walk
