#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace platform {

// Runs fn as a call into code that must not take its caller down (a handler, a callback, an action): whatever
// it throws is logged as "<what> threw: <message>" and goes no further. Answers whether fn returned normally.
template <typename F>
bool GuardedCall(std::string_view what, F&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(std::string(what) + " threw: " + error.what());
    } catch (...) {
        Log::Exception(std::string(what) + " threw a value that is not an exception");
    }
    return false;
}

}  // namespace platform
