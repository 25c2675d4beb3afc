#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace platform {

class AsyncOperation;

namespace detail {

class RoutineState;

enum class WaitKind {
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Until,
    Operation,
    Nested,
    Other
};

// The wait a suspended routine frame asked for. The awaiter fills the request; the scheduler stamps
// it (frame, clocks) when the frame has suspended and decides each pass whether it is due.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> resumeWhen;                 // Until (WaitWhile is stored negated)
    std::shared_ptr<const AsyncOperation> operation;  // Operation
    std::coroutine_handle<> nested;     // Nested: frame to run, owned by the scheduler from then on
    std::weak_ptr<RoutineState> other;  // Other: a separately started routine

    long long frame = 0;   // frame count when the wait began
    double startTime = 0;  // scaled or real time when the wait began
};

}  // namespace detail
}  // namespace platform
