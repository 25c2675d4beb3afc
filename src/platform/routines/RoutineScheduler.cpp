#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/log/Guarded.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

// Times are sums of float deltas; this absorbs their rounding so a wait of N seconds is not a frame late.
constexpr double kTimeTolerance = 1e-9;
// Stale entries are swept once a list has grown this much past its size at the last sweep.
constexpr std::size_t kSweepSlack = 64;

std::string RoutineText(const detail::RoutineState& state) { return "Routine on '" + state.hostName() + "'"; }

const detail::WaitRequest& CurrentWait(detail::RoutineState& state) {
    return state.stack().back().promise().wait;
}

bool EarlierDue(const auto& a, const auto& b) {
    // std heaps keep the largest first: "larger" is later due, then later start.
    return a.due != b.due ? a.due > b.due : a.entry.sequence > b.entry.sequence;
}

template <typename List>
void SortByStart(List& entries) {
    const auto bySequence = [](const auto& a, const auto& b) { return a.sequence < b.sequence; };
    if (!std::is_sorted(entries.begin(), entries.end(), bySequence)) {
        std::stable_sort(entries.begin(), entries.end(), bySequence);
    }
}

}  // namespace

void RoutineScheduler::Start(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state) return;
    state->sequence = nextSequence_++;
    started_.push_back(state);
    if (started_.size() > 2 * startedAtLastPrune_ + kSweepSlack) {
        std::erase_if(started_, [](const auto& weak) {
            const auto held = weak.lock();
            return !held || !held->IsRunning();
        });
        startedAtLastPrune_ = started_.size();
    }
    Run(state);
}

void RoutineScheduler::RunPass(Pass pass) {
    if (pass == Pass::EndOfFrame) {
        // Routines that wait for the end of the frame again, or start doing so now, wait for the next one.
        auto waiting = std::exchange(endOfFrame_, {});
        SortByStart(waiting);
        for (const auto& entry : waiting) {
            const auto state = Resumable(entry);
            if (state && HostCanRun(*state)) Run(state);
        }
        return;
    }

    std::vector<Entry> timersDue;
    TakeDue(scaled_, clock_.timeAsDouble(), timersDue);
    TakeDue(real_, clock_.realtimeAsDouble(), timersDue);
    SortByStart(timersDue);
    // Entries filed during the walk (resumed routines waiting again, new routines) land in polled_ and are
    // looked at from the next pass on.
    auto polled = std::exchange(polled_, {});
    SortByStart(polled);

    // Both lists in start order, merged, so routines resume in the order they were started.
    std::size_t t = 0;
    std::size_t p = 0;
    while (t < timersDue.size() || p < polled.size()) {
        const bool timer =
            p == polled.size() || (t < timersDue.size() && timersDue[t].sequence < polled[p].sequence);
        const Entry& entry = timer ? timersDue[t++] : polled[p++];
        const auto state = Resumable(entry);
        if (!state) continue;
        if (!timer && !IsDue(*state)) {
            if (state->IsRunning()) polled_.push_back(entry);
            continue;
        }
        if (HostCanRun(*state)) Run(state);
    }
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(started_.begin(), started_.end(), [](const auto& weak) {
        const auto state = weak.lock();
        return state && state->IsRunning() && !state->stopRequested();
    }));
}

void RoutineScheduler::StopAll() {
    const auto snapshot = std::exchange(started_, {});
    for (const auto& weak : snapshot) {
        if (const auto state = weak.lock()) state->Stop();
    }
    polled_.clear();
    endOfFrame_.clear();
    scaled_ = {};
    real_ = {};
    startedAtLastPrune_ = 0;
}

std::shared_ptr<detail::RoutineState> RoutineScheduler::Resumable(const Entry& entry) const {
    auto state = entry.state.lock();
    if (!state || !state->IsRunning() || state->stopRequested() || state->executing()) return nullptr;
    if (state->waitNumber != entry.waitNumber || state->stack().empty()) return nullptr;
    return state;
}

bool RoutineScheduler::HostCanRun(detail::RoutineState& state) const {
    const auto host = state.host().lock();
    if (host && host->CanRunRoutines()) return true;
    // Safety net: deactivation and destruction stop routines themselves.
    state.Stop();
    return false;
}

bool RoutineScheduler::IsDue(detail::RoutineState& state) const {
    const auto& wait = CurrentWait(state);
    const bool laterFrame = clock_.frameCount() > wait.frame;
    switch (wait.kind) {
        case detail::WaitKind::None:
            return true;
        case detail::WaitKind::NextFrame:
            return laterFrame;
        case detail::WaitKind::Until: {
            if (!laterFrame) return false;
            if (!wait.resumeWhen) return true;
            if (const auto due =
                    Guarded([&] { return RoutineText(state) + ": its wait condition"; }, wait.resumeWhen))
                return *due;
            state.Stop();
            return false;
        }
        case detail::WaitKind::Operation:
            return laterFrame && (!wait.operation || wait.operation->isDone());
        case detail::WaitKind::Other: {
            const auto other = wait.other.lock();
            return !other || !other->IsRunning() || other->stopRequested();
        }
        case detail::WaitKind::ScaledSeconds:
        case detail::WaitKind::RealSeconds:
        case detail::WaitKind::EndOfFrame:
        case detail::WaitKind::Nested:
            return false;  // filed elsewhere
    }
    return false;
}

void RoutineScheduler::TakeDue(TimerQueue& queue, double now, std::vector<Entry>& due) {
    auto& heap = queue.heap;
    std::vector<Timed> thisFrame;
    while (!heap.empty() && heap.front().due <= now + kTimeTolerance) {
        std::pop_heap(heap.begin(), heap.end(), EarlierDue<Timed, Timed>);
        Timed timed = std::move(heap.back());
        heap.pop_back();
        const auto state = Resumable(timed.entry);
        if (!state) continue;
        // Never in the frame the wait began, even for 0 seconds.
        if (CurrentWait(*state).frame >= clock_.frameCount())
            thisFrame.push_back(std::move(timed));
        else
            due.push_back(std::move(timed.entry));
    }
    for (auto& timed : thisFrame) PushTimer(queue, timed.due, std::move(timed.entry));
}

void RoutineScheduler::PushTimer(TimerQueue& queue, double due, Entry entry) {
    auto& heap = queue.heap;
    heap.push_back({due, std::move(entry)});
    std::push_heap(heap.begin(), heap.end(), EarlierDue<Timed, Timed>);
    // Routines stopped while they wait leave their entries behind: sweep once the queue has doubled.
    if (heap.size() > 2 * queue.sizeAtLastSweep + kSweepSlack) {
        std::erase_if(heap, [this](const Timed& timed) { return !Resumable(timed.entry); });
        std::make_heap(heap.begin(), heap.end(), EarlierDue<Timed, Timed>);
        queue.sizeAtLastSweep = heap.size();
    }
}

void RoutineScheduler::Enqueue(const std::shared_ptr<detail::RoutineState>& state) {
    Entry entry{state, state->sequence, state->waitNumber};
    const auto& wait = CurrentWait(*state);
    switch (wait.kind) {
        case detail::WaitKind::ScaledSeconds:
            PushTimer(scaled_, wait.startTime + wait.seconds, std::move(entry));
            break;
        case detail::WaitKind::RealSeconds:
            PushTimer(real_, wait.startTime + wait.seconds, std::move(entry));
            break;
        case detail::WaitKind::EndOfFrame:
            endOfFrame_.push_back(std::move(entry));
            break;
        default:
            polled_.push_back(std::move(entry));
            break;
    }
}

void RoutineScheduler::Run(const std::shared_ptr<detail::RoutineState>& state) {
    auto& stack = state->stack();
    state->SetExecuting(true);
    while (!stack.empty() && !state->stopRequested()) {
        const auto frame = stack.back();
        frame.resume();
        if (state->stopRequested()) break;
        auto& promise = frame.promise();
        if (frame.done()) {
            const auto error = promise.exception;
            frame.destroy();
            stack.pop_back();
            if (stack.empty()) {
                if (error) ReportException(RoutineText(*state), DescribeException(error));
                break;
            }
            // The waiter goes on in this same pass; an escaped exception is rethrown at its co_await.
            auto& waiter = stack.back().promise();
            waiter.wait.kind = detail::WaitKind::None;
            waiter.childException = error;
            continue;
        }
        auto& wait = promise.wait;
        if (wait.kind == detail::WaitKind::Nested) {
            // Run the nested routine now, up to its own first wait.
            stack.push_back(std::coroutine_handle<detail::RoutinePromise>::from_address(
                std::exchange(wait.nested, {}).address()));
            continue;
        }
        if (wait.kind == detail::WaitKind::None) continue;
        wait.frame = clock_.frameCount();
        wait.startTime =
            wait.kind == detail::WaitKind::RealSeconds ? clock_.realtimeAsDouble() : clock_.timeAsDouble();
        break;
    }
    state->SetExecuting(false);
    if (stack.empty() || state->stopRequested()) {
        state->Finish();
        return;
    }
    ++state->waitNumber;
    Enqueue(state);
}

}  // namespace platform
