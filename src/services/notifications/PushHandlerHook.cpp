/*
 * Adds the token handler and then the message handler on the SDK, and folds the two subscriptions
 * into one that the caller keeps. Either both handlers stay or neither does.
 */
#include "services/notifications/PushHandlerHook.h"

#include <memory>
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
    // A half-made hook would hear tokens twice after the retry: the token handler ends with `token`.
    platform::Subscription token;
    auto message = platform::GuardedOr(
        [&] {
            token = sdk->AddTokenReceivedHandler(std::move(onToken));
            return sdk->AddMessageReceivedHandler(std::move(onMessage));
        },
        [&logTag](const std::string& error) { platform::Log::Exception(logTag + error); });
    // No value means one of the two calls failed and the error is already logged; the empty result
    // tells the caller that nothing is hooked.
    if (!message) return {};
    // Sharing the pair keeps the closure below copyable while the subscriptions themselves are
    // moved in.
    const auto both = std::make_shared<std::pair<platform::Subscription, platform::Subscription>>(
        std::move(token), std::move(*message));
    return platform::Subscription([both] {
        both->first.Unsubscribe();
        both->second.Unsubscribe();
    });
}

}  // namespace services::notifications
