#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/routines/AsyncOperation.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/routines/WaitRequest.h"
#include "platform/routines/Waits.h"

namespace platform {

namespace detail {
struct RoutinePromise;
}

// A resumable routine: a C++20 coroutine returning Routine.
//
//     platform::Routine Blink() {
//         platform::WaitForSeconds wait(0.5);
//         while (true) { Toggle(); co_await wait; }
//     }
//     handle = StartRoutine(Blink());            // on a Component
//
// A routine does nothing until started; it then runs synchronously up to its first wait. It can await
// NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitUntil, WaitWhile, a
// std::shared_ptr<AsyncOperation>, a RoutineHandle, or another Routine (run nested: it starts at once, and
// the waiter resumes in the same pass in which the nested one ends; an exception escaping the nested
// routine is rethrown at the waiter's co_await). Nothing else can be awaited.
//
// Lambda coroutines: the lambda object must outlive the frame; pass the lambda itself to
// Component::StartRoutine(F&&), which keeps it alive as long as the routine runs.
class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the frame over to the caller, who must destroy it.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// A nested routine awaited for its outcome: `co_await Catching(Work())` answers what escaped it (null when it
// ended normally) instead of rethrowing it, so the waiter keeps its own reaction and needs no try block.
struct CatchingRoutine {
    Routine routine;
};
inline CatchingRoutine Catching(Routine routine) { return {std::move(routine)}; }

namespace detail {

// Suspends the awaiting frame with a wait request; rethrows what a nested routine let escape.
struct WaitAwaiter {
    WaitRequest request;
    std::coroutine_handle<RoutinePromise> waiter{};

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle);
    void await_resume();
};

// A nested wait that answers the nested routine's escaped exception instead of rethrowing it.
struct CatchingAwaiter : WaitAwaiter {
    std::exception_ptr await_resume();
};

// Does not suspend: used for waits that are already over (a null or finished operation).
struct ReadyAwaiter {
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    WaitRequest wait;                   // the pending wait while suspended
    std::exception_ptr exception;       // escaped this frame; the frame is then done
    std::exception_ptr childException;  // escaped a nested routine; rethrown on resume

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) { return {Request(WaitKind::NextFrame)}; }
    WaitAwaiter await_transform(const WaitForSeconds& w) {
        return {Request(WaitKind::ScaledSeconds, w.seconds)};
    }
    WaitAwaiter await_transform(const WaitForSecondsRealtime& w) {
        return {Request(WaitKind::RealSeconds, w.seconds)};
    }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return {Request(WaitKind::EndOfFrame)}; }
    WaitAwaiter await_transform(const WaitUntil& w);
    WaitAwaiter await_transform(const WaitWhile& w);
    WaitAwaiter await_transform(Routine&& nested);
    CatchingAwaiter await_transform(CatchingRoutine&& nested) {
        return {await_transform(std::move(nested.routine))};
    }
    WaitAwaiter await_transform(const RoutineHandle& other);
    template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
    auto await_transform(const std::shared_ptr<Op>& operation) { return OperationAwaiter(operation); }

  private:
    struct OperationAwaiter {
        explicit OperationAwaiter(std::shared_ptr<const AsyncOperation> op) : operation(std::move(op)) {}
        std::shared_ptr<const AsyncOperation> operation;
        bool await_ready() const noexcept { return !operation || operation->isDone(); }
        void await_suspend(std::coroutine_handle<RoutinePromise> handle);
        void await_resume() const noexcept {}
    };

    static WaitRequest Request(WaitKind kind, double seconds = 0.0) {
        WaitRequest request;
        request.kind = kind;
        request.seconds = seconds;
        return request;
    }
};

}  // namespace detail
}  // namespace platform
