#include "services/notifications/PushHandlerHook.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/log/Log.h"

namespace services::notifications {

using platform::outside::IPushMessagingSdk;

bool PushHandlerHook::Hook(const std::shared_ptr<IPushMessagingSdk>& sdk,
                           IPushMessagingSdk::TokenHandler onToken,
                           IPushMessagingSdk::MessageHandler onMessage, const std::string& logTag) {
    if (IsHooked()) return true;
    if (!sdk) {
        platform::Log::Error(logTag + "No push messaging SDK to hook the token and message handlers on");
        return false;
    }
    std::optional<IPushMessagingSdk::HandlerId> token;
    try {
        token = sdk->AddTokenReceivedHandler(std::move(onToken));
        messageId_ = sdk->AddMessageReceivedHandler(std::move(onMessage));
    } catch (const std::exception& error) {
        // A half-made hook would hear tokens twice after the retry.
        if (token) sdk->RemoveTokenReceivedHandler(*token);
        platform::Log::Exception(logTag + error.what());
        return false;
    }
    tokenId_ = *token;
    sdk_ = sdk;
    return true;
}

void PushHandlerHook::Unhook() {
    if (!sdk_) return;
    const auto sdk = std::exchange(sdk_, nullptr);
    sdk->RemoveTokenReceivedHandler(tokenId_);
    sdk->RemoveMessageReceivedHandler(messageId_);
}

}  // namespace services::notifications
