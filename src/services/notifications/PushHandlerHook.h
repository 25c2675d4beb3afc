#pragma once

#include <memory>
#include <string>

#include "platform/outside/IPushMessagingSdk.h"
#include "platform/subscription/Subscription.h"

namespace services::notifications {

// Adds one owner's token-received and message-received handlers on the push messaging SDK; ending the
// subscription removes both, so handlers that point at their owner never outlive it. An SDK failure, of
// whatever kind, is logged with its message after `logTag` and leaves nothing added (an empty
// subscription), so a later call can try again.
platform::Subscription HookPushHandlers(const std::shared_ptr<platform::outside::IPushMessagingSdk>& sdk,
                                        platform::outside::IPushMessagingSdk::TokenHandler onToken,
                                        platform::outside::IPushMessagingSdk::MessageHandler onMessage,
                                        const std::string& logTag);

}  // namespace services::notifications
