#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video failed to load or play.
struct FailedVideo : IMessageBusEvent {};

}  // namespace core::messaging
