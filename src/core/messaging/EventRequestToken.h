#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// Asks the push components to start push messaging and upload the push token.
struct EventRequestToken : IMessageBusEvent {};

}  // namespace core::messaging
