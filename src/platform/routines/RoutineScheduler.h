#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/routines/RoutineState.h"

namespace platform {

class Clock;

// Runs the started routines of one engine. Routines are resumed in the order they were started.
class RoutineScheduler {
public:
    enum class Pass { Routines, EndOfFrame };

    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}

    // Runs a new routine synchronously up to its first wait (or its end) and schedules it.
    void Start(const std::shared_ptr<detail::RoutineState>& state);
    // Resumes every routine whose wait is due in this pass. Routines started during the pass wait for
    // the next one.
    void RunPass(Pass pass);
    // Routines started and not yet ended.
    std::size_t runningCount() const;
    // Ends every routine (engine teardown).
    void StopAll();

private:
    bool IsDue(detail::RoutineState& state, Pass pass) const;
    // Resumes the executing frame and keeps going while frames end or start nested frames.
    void Run(const std::shared_ptr<detail::RoutineState>& state);

    const Clock& clock_;
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;
};

}  // namespace platform
