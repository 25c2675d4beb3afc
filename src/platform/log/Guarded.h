#pragma once

#include <cxxabi.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// "<type>: <message>" for a std::exception, "<type>" for any other thrown value (`throw 42` gives "int").
std::string DescribeCurrentException();  // only inside a catch block
// The what() of a std::exception, the type's name for any other thrown value; only inside a catch block.
std::string CurrentExceptionMessage();
std::string DescribeException(const std::exception_ptr& error);
// CurrentExceptionMessage for a caught exception held as a value; empty for none.
std::string ExceptionMessage(const std::exception_ptr& error);
// Logs "<what> threw <description>" as an exception line.
void ReportException(std::string_view what, std::string_view description);

namespace detail {

template <typename What>
std::string GuardText(const What& what) {
    if constexpr (std::is_invocable_v<const What&>)
        return std::string(what());
    else
        return std::string(what);
}

}  // namespace detail

// The one boundary where game code is called: runs fn; whatever it throws, standard exception or any other
// value, goes no further and is handed to onFailure with its message (a std::exception's what(), else the
// thrown type's name). For callers whose failure has a text or a callback of its own; Guarded below logs.
// Answers whether fn returned normally; for a fn with a result, the result or none.
template <typename F, typename OnFailure>
auto GuardedOr(F&& fn, OnFailure&& onFailure) {
    using Result = std::invoke_result_t<F&>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(fn);
            return true;
        } else {
            return std::optional<Result>(std::invoke(fn));
        }
    } catch (abi::__forced_unwind&) {
        throw;  // thread cancellation must unwind
    } catch (...) {
        std::invoke(onFailure, CurrentExceptionMessage());
    }
    if constexpr (std::is_void_v<Result>)
        return false;
    else
        return std::optional<Result>();
}

// The guard for callers that hand the failure on as a value: runs fn and answers what it threw, or null.
template <typename F>
std::exception_ptr GuardedError(F&& fn) {
    std::exception_ptr error;
    GuardedOr(std::forward<F>(fn), [&error](const std::string&) { error = std::current_exception(); });
    return error;
}

// The guard that logs: whatever fn throws is logged as "<what> threw <description>". `what` is a text or
// a callable answering one, called only on failure so hot paths build no text.
template <typename What, typename F>
auto Guarded(const What& what, F&& fn) {
    // The handler runs inside the catch block, where the full description is still at hand.
    return GuardedOr(std::forward<F>(fn), [&what](const std::string&) {
        ReportException(detail::GuardText(what), DescribeCurrentException());
    });
}

}  // namespace platform
