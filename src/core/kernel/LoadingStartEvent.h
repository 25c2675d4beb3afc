#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::kernel {

// A task manager started its tasks (seconds of real time since the application started).
struct LoadingStartEvent : messaging::IMessageBusEvent {
    LoadingStartEvent() = default;
    explicit LoadingStartEvent(float startTime) : startTime(startTime) {}
    float startTime = 0.0f;
};

}  // namespace core::kernel
