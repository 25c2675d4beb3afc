/*
 * Both calls lock the weak state first, so a handle whose routine state is gone reads as not
 * running and stops nothing.
 */
#include "platform/routines/RoutineHandle.h"

#include "platform/routines/RoutineState.h"

namespace platform {

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning() && !state->stopRequested();
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->Stop();
}

}  // namespace platform
