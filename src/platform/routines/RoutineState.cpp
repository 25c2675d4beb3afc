#include "platform/routines/RoutineState.h"

#include "platform/objects/Component.h"

namespace platform::detail {

RoutineState::RoutineState(std::weak_ptr<Component> host, Routine routine, std::shared_ptr<void> callable)
    : host_(std::move(host)), callable_(std::move(callable)) {
    if (routine.IsValid()) stack_.push_back(routine.Release());
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::Stop() {
    if (finished_) return;
    if (executing_) {
        // Destroying a frame that is running would pull its stack from under it: end after this step.
        stopRequested_ = true;
        return;
    }
    Finish();
}

void RoutineState::Finish() {
    if (finished_) return;
    finished_ = true;
    DestroyFrames();
    // Last: the host may hold the only strong reference to this state (callers keep their own).
    if (const auto host = host_.lock()) host->ForgetRoutine(this);
}

void RoutineState::DestroyFrames() {
    // Innermost first, so a nested frame never outlives the frame that awaits it.
    while (!stack_.empty()) {
        auto frame = stack_.back();
        stack_.pop_back();
        if (auto nested = std::exchange(frame.promise().wait.nested, {})) nested.destroy();
        frame.destroy();
    }
    callable_.reset();
}

}  // namespace platform::detail
