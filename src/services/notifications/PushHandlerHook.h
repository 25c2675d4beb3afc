#pragma once

#include <memory>
#include <string>

#include "platform/outside/IPushMessagingSdk.h"

namespace services::notifications {

// One owner's token-received and message-received handlers on the push messaging SDK. They stay until
// Unhook or until the hook is destroyed, so handlers that point at their owner never outlive it.
class PushHandlerHook {
  public:
    PushHandlerHook() = default;
    ~PushHandlerHook() { Unhook(); }
    PushHandlerHook(const PushHandlerHook&) = delete;
    PushHandlerHook& operator=(const PushHandlerHook&) = delete;

    // Adds both handlers; true once they are both on. An SDK failure is logged with its message after
    // `logTag` and leaves nothing added, so a later Hook can try again.
    bool Hook(const std::shared_ptr<platform::outside::IPushMessagingSdk>& sdk,
              platform::outside::IPushMessagingSdk::TokenHandler onToken,
              platform::outside::IPushMessagingSdk::MessageHandler onMessage, const std::string& logTag);
    void Unhook();
    [[nodiscard]] bool IsHooked() const { return sdk_ != nullptr; }

  private:
    std::shared_ptr<platform::outside::IPushMessagingSdk> sdk_;
    platform::outside::IPushMessagingSdk::HandlerId tokenId_ = 0;
    platform::outside::IPushMessagingSdk::HandlerId messageId_ = 0;
};

}  // namespace services::notifications
