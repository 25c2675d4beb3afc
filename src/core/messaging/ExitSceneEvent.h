#pragma once

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// Asks the bundle provider to release its bundles.
struct ExitSceneEvent : IMessageBusEvent {};

}  // namespace core::messaging
