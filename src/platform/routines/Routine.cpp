/*
 * Turns co_await expressions into WaitRequests: a WaitAwaiter carries the request, suspending
 * moves it into the promise's `wait`, and resuming clears that and delivers what a nested routine
 * let escape.
 */
#include "platform/routines/Routine.h"

namespace platform::detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) {
    waiter = handle;
    handle.promise().wait = std::move(request);
}

void WaitAwaiter::await_resume() {
    if (!waiter) return;
    auto& promise = waiter.promise();
    promise.wait = WaitRequest{};
    // The exchange empties childException, so an error is rethrown once and not again at a later
    // co_await.
    if (auto error = std::exchange(promise.childException, nullptr)) std::rethrow_exception(error);
}

std::exception_ptr CatchingAwaiter::await_resume() {
    if (!waiter) return nullptr;
    auto& promise = waiter.promise();
    promise.wait = WaitRequest{};
    return std::exchange(promise.childException, nullptr);
}

void RoutinePromise::OperationAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) {
    WaitRequest request;
    request.kind = WaitKind::Operation;
    request.operation = operation;
    handle.promise().wait = std::move(request);
}

WaitAwaiter RoutinePromise::await_transform(const WaitUntil& w) {
    WaitRequest request = Request(WaitKind::Until);
    request.resumeWhen = w.predicate;
    return {std::move(request)};
}

WaitAwaiter RoutinePromise::await_transform(const WaitWhile& w) {
    WaitRequest request = Request(WaitKind::Until);
    // Negated, so WaitWhile shares the Until kind; an empty predicate stays empty, since a wrapper
    // around it would throw when called.
    if (w.predicate) request.resumeWhen = [predicate = w.predicate] { return !predicate(); };
    return {std::move(request)};
}

WaitAwaiter RoutinePromise::await_transform(Routine&& nested) {
    // An empty routine is over at once: kind None resumes the waiter without a frame passing.
    WaitRequest request = Request(nested.IsValid() ? WaitKind::Nested : WaitKind::None);
    // Ownership of the frame moves to the request; releasing before IsValid was read would always
    // give None.
    request.nested = nested.Release();
    return {std::move(request)};
}

WaitAwaiter RoutinePromise::await_transform(const RoutineHandle& other) {
    // A handle that is not running maps to None, as an empty nested routine does.
    WaitRequest request = Request(other.IsRunning() ? WaitKind::Other : WaitKind::None);
    request.other = other.state();
    return {std::move(request)};
}

}  // namespace platform::detail
