#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video started playing (also sent when it opens).
struct StartedVideo : IMessageBusEvent {
    StartedVideo() = default;
    explicit StartedVideo(std::string type) : type(std::move(type)) {}
    std::string type;
};

}  // namespace core::messaging
