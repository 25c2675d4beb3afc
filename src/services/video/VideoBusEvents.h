#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

// The rewarded-video events the ad-network adapter raises on its bus.
namespace services::video {

struct StartedVideo : core::messaging::IMessageBusEvent {
    explicit StartedVideo(std::string newType = {}) : type(std::move(newType)) {}
    std::string type;
};

struct ClosedVideo : core::messaging::IMessageBusEvent {
    explicit ClosedVideo(std::string newType = {}) : type(std::move(newType)) {}
    std::string type;
};

struct RewardedVideo : core::messaging::IMessageBusEvent {};
struct FailedVideo : core::messaging::IMessageBusEvent {};
// Raised when the video closes, just before ClosedVideo.
struct EndedVideo : core::messaging::IMessageBusEvent {};
// Declared for listeners; nothing raises it.
struct OpenedVideo : core::messaging::IMessageBusEvent {};

}  // namespace services::video
