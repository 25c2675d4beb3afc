#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Described.h"
#include "platform/outside/IPushMessagingSdk.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "services/notifications/PushHandlerHook.h"
#include "services/notifications/PushTokenUploader.h"

namespace platform {
class IDeviceIdentity;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
struct IMessageBusEvent;
}  // namespace core::messaging

namespace services::notifications {

// Connects the game to the push messaging SDK. Initialize checks the SDK's dependencies and then sets up
// the messaging platform's analytics (collection on, the sign-up method, the device as user id, a login
// event); from the first LoginOkEvent or EventRequestToken on it listens for push tokens and uploads a new
// one to the server (PushTokenUploader). A scene component that survives scene loads once initialised.
class PushMessagingController : public platform::Described<PushMessagingController> {
  public:
    static constexpr const char* kLogTag = "#PushMessaging# ";
    static constexpr const char* kSignUpMethod = "Google";

    void Inject(platform::DiContainer& container) override;

    // `next` runs once the SDK is available. When it is not, the error is logged, `next` never runs and
    // `unavailable` runs instead (when given).
    void Initialize(std::function<void()> next, std::function<void()> unavailable = {});
    // Ends the bus subscriptions; the SDK handlers stay until the component is destroyed.
    void Dispose();

    void InitializePushManager(const core::messaging::IMessageBusEvent& event);
    [[nodiscard]] bool initialized() const { return pushHook_.IsActive(); }

    static constexpr std::string_view kTypeName = "PushMessagingController";

  protected:
    void OnDestroy() override;

  private:
    void OnDependenciesChecked(platform::outside::PushDependencyStatus status,
                               const std::function<void()>& next, const std::function<void()>& unavailable);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::outside::PushMessage& message);

    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<platform::outside::IPushMessagingSdk> pushSdk_;
    std::shared_ptr<const platform::IDeviceIdentity> deviceIdentity_;
    // Kept while the SDK is in use; nothing reads it.
    std::shared_ptr<const platform::outside::IPushMessagingSdk::App> app_;
    PushTokenUploader tokenUploader_;
    platform::Subscription pushHook_;
    bool subscribed_ = false;
    platform::SubscriptionSlot loginOkSubscription_;
    platform::SubscriptionSlot requestTokenSubscription_;
};

}  // namespace services::notifications
