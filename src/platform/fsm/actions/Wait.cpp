/*
 * Counts elapsed time from zero on each entry; a zero or negative time completes on entry, without
 * a step.
 */
#include "platform/fsm/actions/Wait.h"

namespace platform::fsm::actions {

void Wait::OnEnter() {
    elapsed_ = 0.0f;
    if (time.Value() <= 0.0f) Done();
}

void Wait::OnUpdate() {
    elapsed_ += DeltaTime(realTime.Value());
    if (elapsed_ >= time.Value()) Done();
}

void Wait::Done() {
    Finish();
    if (finishEvent.IsSet()) SendEvent(finishEvent);
}

}  // namespace platform::fsm::actions
