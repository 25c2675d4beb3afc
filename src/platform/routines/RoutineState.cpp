#include "platform/routines/RoutineState.h"

namespace platform::detail {

RoutineState::RoutineState(std::weak_ptr<IRoutineHost> host, std::string hostName, Routine routine,
                           std::shared_ptr<void> callable)
    : host_(std::move(host)), hostName_(std::move(hostName)), callable_(std::move(callable)) {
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
