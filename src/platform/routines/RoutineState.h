#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/IRoutineHost.h"
#include "platform/routines/Routine.h"

namespace platform {
namespace detail {

// One started routine: the stack of its frames (outermost first; the last one is executing or waiting),
// its host and, for a lambda routine, the lambda the frames point into. The host owns the state, so
// destroying the host destroys the frames; the scheduler only keeps weak references.
class RoutineState {
  public:
    // `hostName` names the host in log lines.
    RoutineState(std::weak_ptr<IRoutineHost> host, std::string hostName, Routine routine,
                 std::shared_ptr<void> callable = nullptr);
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    bool IsRunning() const { return !finished_; }
    // Ends the routine: its frames are destroyed now, or after its current step when it is executing.
    void Stop();

    std::vector<std::coroutine_handle<RoutinePromise>>& stack() { return stack_; }
    const std::weak_ptr<IRoutineHost>& host() const { return host_; }
    const std::string& hostName() const { return hostName_; }
    bool executing() const { return executing_; }
    void SetExecuting(bool executing) { executing_ = executing; }
    bool stopRequested() const { return stopRequested_; }
    // Destroys the frames.
    void Finish();
    // Start order, and which suspension a scheduler entry was made for (a later wait makes it stale).
    std::uint64_t sequence = 0;
    std::uint64_t waitNumber = 0;

  private:
    void DestroyFrames();

    std::vector<std::coroutine_handle<RoutinePromise>> stack_;
    std::weak_ptr<IRoutineHost> host_;
    std::string hostName_;
    std::shared_ptr<void> callable_;
    bool executing_ = false;
    bool stopRequested_ = false;
    bool finished_ = false;
};

}  // namespace detail
}  // namespace platform
