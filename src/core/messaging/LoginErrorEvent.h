#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A login or registration failed with this server result and error code.
struct LoginErrorEvent : IMessageBusEvent {
    LoginErrorEvent() = default;
    LoginErrorEvent(int result, int errorCode) : result(result), errorCode(errorCode) {}
    int result = 0;
    int errorCode = 0;
};

}  // namespace core::messaging
