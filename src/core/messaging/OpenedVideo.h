#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A rewarded video opened.
struct OpenedVideo : IMessageBusEvent {};

}  // namespace core::messaging
