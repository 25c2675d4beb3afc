#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/outside/PushDependencyStatus.h"
#include "platform/outside/PushMessage.h"
#include "platform/subscription/Subscription.h"

namespace platform::outside {

// The push messaging SDK and the analytics of the same messaging platform.
//
// A handler hears until its subscription ends; several owners may listen at once and each hears every
// token and message. Adding a handler throws std::exception when the SDK cannot take it (not set up on the
// device).
class IPushMessagingSdk {
  public:
    // The SDK's default application object.
    struct App {
        std::string name;
    };
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    // The analytics' standard user property for how the player signed up, and its standard login event.
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
    static constexpr const char* kEventLogin = "login";

    virtual ~IPushMessagingSdk() = default;

    // Checks (and where it can, fixes) what the SDK needs on the device. Answers later, once, through
    // onChecked, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onChecked) = 0;
    [[nodiscard]] virtual std::shared_ptr<const App> DefaultApp() = 0;

    virtual Subscription AddTokenReceivedHandler(TokenHandler handler) = 0;
    virtual Subscription AddMessageReceivedHandler(MessageHandler handler) = 0;

    // --- analytics ---
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace platform::outside
