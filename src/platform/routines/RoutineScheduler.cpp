#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/log/Guarded.h"
#include "platform/objects/GameObject.h"

namespace platform {

namespace {

// Times are sums of float deltas; this absorbs their rounding so a wait of N seconds is not a frame late.
constexpr double kTimeTolerance = 1e-9;

std::string HostName(const detail::RoutineState& state) {
    const auto host = state.host().lock();
    return host ? host->name() : std::string();
}

std::string RoutineText(const detail::RoutineState& state) { return "Routine on '" + HostName(state) + "'"; }

bool HostCanRun(const detail::RoutineState& state) {
    const auto host = state.host().lock();
    if (!host || host->IsDestroyed()) return false;
    const auto owner = host->gameObject();
    return owner && owner->isLive() && owner->activeInHierarchy();
}

}  // namespace

void RoutineScheduler::Start(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state) return;
    routines_.push_back(state);
    Run(state);
}

void RoutineScheduler::RunPass(Pass pass) {
    // Routines started during the pass are not in the snapshot: they wait for the next pass.
    const auto snapshot = routines_;
    for (const auto& weak : snapshot) {
        const auto state = weak.lock();
        if (!state || !state->IsRunning() || state->executing()) continue;
        if (IsDue(*state, pass)) Run(state);
    }
    std::erase_if(routines_, [](const std::weak_ptr<detail::RoutineState>& weak) {
        const auto state = weak.lock();
        return !state || !state->IsRunning();
    });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& weak) {
        const auto state = weak.lock();
        return state && state->IsRunning() && !state->stopRequested();
    }));
}

void RoutineScheduler::StopAll() {
    const auto snapshot = routines_;
    for (const auto& weak : snapshot) {
        if (const auto state = weak.lock()) state->Stop();
    }
    routines_.clear();
}

bool RoutineScheduler::IsDue(detail::RoutineState& state, Pass pass) const {
    if (!HostCanRun(state)) {
        // Safety net: deactivation and destruction stop routines themselves.
        state.Stop();
        return false;
    }
    if (state.stack().empty()) return true;
    const auto& wait = state.stack().back().promise().wait;
    const bool laterFrame = clock_.frameCount() > wait.frame;
    if (wait.kind == detail::WaitKind::EndOfFrame) return pass == Pass::EndOfFrame;
    if (pass != Pass::Routines) return false;
    switch (wait.kind) {
        case detail::WaitKind::None:
            return true;
        case detail::WaitKind::NextFrame:
            return laterFrame;
        case detail::WaitKind::ScaledSeconds:
            return laterFrame && clock_.timeAsDouble() + kTimeTolerance >= wait.startTime + wait.seconds;
        case detail::WaitKind::RealSeconds:
            return laterFrame && clock_.realtimeAsDouble() + kTimeTolerance >= wait.startTime + wait.seconds;
        case detail::WaitKind::Until:
            if (!laterFrame) return false;
            if (!wait.resumeWhen) return true;
            if (const auto due =
                    Guarded([&] { return RoutineText(state) + ": its wait condition"; }, wait.resumeWhen))
                return *due;
            state.Stop();
            return false;
        case detail::WaitKind::Operation:
            return laterFrame && (!wait.operation || wait.operation->isDone());
        case detail::WaitKind::Other: {
            const auto other = wait.other.lock();
            return !other || !other->IsRunning() || other->stopRequested();
        }
        case detail::WaitKind::Nested:
        case detail::WaitKind::EndOfFrame:
            return false;
    }
    return false;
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
    if (stack.empty() || state->stopRequested()) state->Finish();
}

}  // namespace platform
