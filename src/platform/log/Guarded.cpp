/*
 * Turns an exception into text for log lines and failure handlers. The two functions that take a
 * held exception rethrow it and call their counterpart inside the catch block, because those
 * counterparts inspect the exception being handled.
 */
#include "platform/log/Guarded.h"

#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/log/TypeName.h"

namespace platform {

std::string DescribeCurrentException() {
    // The dynamic type of whatever is in flight, standard exception or not.
    const std::type_info* type = abi::__cxa_current_exception_type();
    const std::string typeName = type ? TypeName(*type) : std::string("an unknown exception");
    try {
        // Rethrowing reaches what() without knowing the concrete type. With no exception being
        // handled, a bare throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& error) {
        return typeName + ": " + error.what();
    } catch (...) {
        return typeName;
    }
}

std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? TypeName(*type) : std::string("an unknown exception");
    }
}

std::string DescribeException(const std::exception_ptr& error) {
    // Null is answered first, since std::rethrow_exception requires a non-null pointer.
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return DescribeCurrentException();
    }
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return CurrentExceptionMessage();
    }
}

void ReportException(std::string_view what, std::string_view description) {
    Log::Exception(std::string(what) + " threw " + std::string(description));
}

}  // namespace platform
