#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routines/RoutineState.h"

namespace platform {

class Clock;

// Runs the started routines of one engine. Routines whose waits are due in the same pass resume in the order
// they were started.
//
// A routine waiting on a timer sits in a queue ordered by due time and costs nothing until it is due; the
// waits that must be asked (next frame, a condition, an operation, another routine) are checked every pass.
// The host is asked only when a routine is about to resume.
class RoutineScheduler {
  public:
    enum class Pass { Routines, EndOfFrame };

    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    // The clock whose times the waits read.
    const Clock& clock() const { return clock_; }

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
    // One suspension of one routine; stale once the routine ended or moved on to another wait.
    struct Entry {
        std::weak_ptr<detail::RoutineState> state;
        std::uint64_t sequence = 0;
        std::uint64_t waitNumber = 0;
    };
    struct Timed {
        double due = 0;
        Entry entry;
    };
    struct TimerQueue {
        std::vector<Timed> heap;  // earliest due first
        std::size_t sizeAtLastSweep = 0;
    };

    // Resumes the executing frame and keeps going while frames end or start nested frames, then files the
    // routine under its new wait.
    void Run(const std::shared_ptr<detail::RoutineState>& state);
    void Enqueue(const std::shared_ptr<detail::RoutineState>& state);
    void PushTimer(TimerQueue& queue, double due, Entry entry);
    // Moves the entries whose timers have run out (and whose wait began in an earlier frame) to `due`.
    void TakeDue(TimerQueue& queue, double now, std::vector<Entry>& due);
    // The routine when the entry is still its current wait and it may resume now; null for a stale entry.
    std::shared_ptr<detail::RoutineState> Resumable(const Entry& entry) const;
    // Asks a polled wait (next frame, condition, operation, other routine).
    bool IsDue(detail::RoutineState& state) const;
    bool HostCanRun(detail::RoutineState& state) const;

    const Clock& clock_;
    std::uint64_t nextSequence_ = 0;
    std::vector<std::weak_ptr<detail::RoutineState>> started_;  // every routine, for StopAll and the count
    std::size_t startedAtLastPrune_ = 0;
    std::vector<Entry> polled_;
    std::vector<Entry> endOfFrame_;
    TimerQueue scaled_;
    TimerQueue real_;
};

}  // namespace platform
