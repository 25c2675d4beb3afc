#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core::kernel {

// A task manager's boot tasks all completed: when (real time since start), how long the run took, and
// the engine's active scene at that moment.
struct LoadingEndEvent : messaging::IMessageBusEvent {
    LoadingEndEvent() = default;
    LoadingEndEvent(float endTime, float delta, std::string scene)
        : endTime(endTime), delta(delta), scene(std::move(scene)) {}
    float endTime = 0.0f;
    float delta = 0.0f;
    std::string scene;
};

}  // namespace core::kernel
