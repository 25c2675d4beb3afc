#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A login or registration succeeded.
struct LoginOkEvent : IMessageBusEvent {};

}  // namespace core::messaging
