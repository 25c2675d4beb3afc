#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// The local state and the server disagree; the restart manager restarts the application on it.
struct SyncErrorEvent : IMessageBusEvent {
    SyncErrorEvent() = default;
    explicit SyncErrorEvent(int errorCode) : ErrorCode(errorCode) {}
    int ErrorCode = 0;
};

}  // namespace core::messaging
