#pragma once

#include <cxxabi.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// "<type>: <message>" for a std::exception, "<type>" for any other thrown value (`throw 42` gives "int").
std::string DescribeCurrentException();  // only inside a catch block
std::string DescribeException(const std::exception_ptr& error);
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
// value, is logged as "<what> threw <description>" and goes no further. `what` is a text or a callable
// answering one, called only on failure so hot paths build no text. Answers whether fn returned normally;
// for a fn with a result, the result or none.
template <typename What, typename F>
auto Guarded(const What& what, F&& fn) {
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
        ReportException(detail::GuardText(what), DescribeCurrentException());
    }
    if constexpr (std::is_void_v<Result>)
        return false;
    else
        return std::optional<Result>();
}

}  // namespace platform
