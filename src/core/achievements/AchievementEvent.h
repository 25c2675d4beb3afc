#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core {

// An achievement changed on the platform: the game's id and the platform's id.
struct AchievementEvent : messaging::IMessageBusEvent {
    AchievementEvent(std::string id, std::string nativeId)
        : Id(std::move(id)), NativeId(std::move(nativeId)) {}

    std::string Id;
    std::string NativeId;
};

}  // namespace core
