#pragma once

#include <memory>

namespace platform {

namespace detail {
class RoutineState;
}

// Names one started routine. Copyable; reads as not running once the routine ended or was stopped.
// A default handle names nothing. `co_await handle` waits until that routine has ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    // Stops the routine (its frames are destroyed; when it is the one executing, it stops at its next wait).
    void Stop() const;

    bool operator==(const RoutineHandle& other) const {
        return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
    }

    const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace platform
