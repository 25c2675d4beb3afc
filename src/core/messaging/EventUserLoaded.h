#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// The account record was filled from a registration or login reply.
struct EventUserLoaded : IMessageBusEvent {};

}  // namespace core::messaging
