#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video earned its reward.
struct RewardedVideo : IMessageBusEvent {};

}  // namespace core::messaging
