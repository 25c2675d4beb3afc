#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

// Runs a call into handler or callback code; whatever it throws is logged and stops here, so one faulty
// handler never ends the frame. Answers whether the call returned normally.
template <typename F>
bool CallGuarded(std::string_view what, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(std::string(what) + " threw: " + error.what());
    } catch (...) {
        Log::Exception(std::string(what) + " threw an unknown exception");
    }
    return false;
}

}  // namespace platform
