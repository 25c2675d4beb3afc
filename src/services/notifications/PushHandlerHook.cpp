#include "services/notifications/PushHandlerHook.h"

#include <optional>
#include <utility>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace services::notifications {

using platform::outside::IPushMessagingSdk;

platform::Subscription HookPushHandlers(const std::shared_ptr<IPushMessagingSdk>& sdk,
                                        IPushMessagingSdk::TokenHandler onToken,
                                        IPushMessagingSdk::MessageHandler onMessage,
                                        const std::string& logTag) {
    if (!sdk) {
        platform::Log::Error(logTag + "No push messaging SDK to hook the token and message handlers on");
        return {};
    }
    std::optional<IPushMessagingSdk::HandlerId> token;
    const auto message = platform::GuardedOr(
        [&] {
            token = sdk->AddTokenReceivedHandler(std::move(onToken));
            return sdk->AddMessageReceivedHandler(std::move(onMessage));
        },
        [&logTag](const std::string& error) { platform::Log::Exception(logTag + error); });
    if (!message) {
        // A half-made hook would hear tokens twice after the retry.
        if (token) sdk->RemoveTokenReceivedHandler(*token);
        return {};
    }
    return platform::Subscription([sdk, tokenId = *token, messageId = *message] {
        sdk->RemoveTokenReceivedHandler(tokenId);
        sdk->RemoveMessageReceivedHandler(messageId);
    });
}

}  // namespace services::notifications
