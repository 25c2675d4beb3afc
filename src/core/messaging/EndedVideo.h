#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video played to its end.
struct EndedVideo : IMessageBusEvent {};

}  // namespace core::messaging
