#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video was closed.
struct ClosedVideo : IMessageBusEvent {
    ClosedVideo() = default;
    explicit ClosedVideo(std::string type) : type(std::move(type)) {}
    std::string type;
};

}  // namespace core::messaging
