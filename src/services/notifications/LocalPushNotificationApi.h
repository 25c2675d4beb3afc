#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Installer.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Described.h"
#include "platform/objects/Ref.h"
#include "platform/outside/LocalNotification.h"
#include "platform/outside/NotificationChannel.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "services/notifications/LocalPushNotificationAnalytics.h"
#include "services/notifications/PlayNotification.h"
#include "services/notifications/PushHandlerHook.h"
#include "services/notifications/PushTokenUploader.h"
#include "services/notifications/WakeUpNotification.h"

namespace platform {
class IDeviceClock;
class Localization;
namespace outside {
class INotificationsManager;
class INotificationsPackage;
class IPushMessagingSdk;
struct PushMessage;
}  // namespace outside
}  // namespace platform
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
struct IMessageBusEvent;
}  // namespace core::messaging
namespace data::account {
class UserModel;
}

namespace services::notifications {

class LocalPushNotificationGenerator;

// The game's local notifications. They exist only while the game is not in front: everything is scheduled
// at once when the player leaves (focus lost or quit) and withdrawn when the player comes back. What is
// scheduled: the come-back-and-play reminders, the wake-up reminders counted from registration, and what
// the registered generators produce. Opening the app from a generated notification reports its tracking
// type. The component also uploads new push tokens, by the same rule as the push messaging controller.
//
// Placed in the boot scene; the kernel installer has it bind itself.
class LocalPushNotificationApi : public platform::Described<LocalPushNotificationApi>,
                                 public platform::Installer {
  public:
    static constexpr const char* kSheet = "NATIVE";
    static constexpr const char* kLogTag = "#LocalPush# ";

    // --- scene settings ---
    std::string iconSmall = "icon_small";
    std::string iconLarge = "icon_large";
    std::vector<PlayNotification> playNotifications;
    std::vector<WakeUpNotification> wakeUpNotifications;

    // The one channel every notification goes to.
    [[nodiscard]] static platform::outside::NotificationChannel DefaultChannel();

    // Notifications are scheduled now; shared by every instance, so a new component after a scene change
    // does not schedule twice.
    [[nodiscard]] static bool notificationsSent() { return notificationsSent_; }
    static void SetNotificationsSent(bool sent) { notificationsSent_ = sent; }

    void InstallBindings(platform::DiContainer& container) override;
    void Inject(platform::DiContainer& container) override;

    // In registration order; a generator may be registered more than once.
    void SubscribeNotificationGenerator(const platform::Ref<LocalPushNotificationGenerator>& generator);
    // Removes the first registration of the generator.
    void UnsubscribeNotificationGenerator(const platform::Ref<LocalPushNotificationGenerator>& generator);

    [[nodiscard]] const std::shared_ptr<platform::outside::INotificationsManager>& Manager() const {
        return manager_;
    }
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool pushInitialized() const { return pushInitialized_; }

    // send: schedule unless already scheduled; otherwise withdraw what is scheduled.
    void RefreshNotifications(bool send);
    // Hooks the push token and message handlers once (LoginOkEvent, EventRequestToken).
    void InitializePushManager(const core::messaging::IMessageBusEvent& event);

    static constexpr std::string_view kTypeName = "LocalPushNotificationApi";

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    void ReportClick();
    void CancelNotifications();
    void SendNotifications();
    void CollectReminders(std::vector<platform::outside::LocalNotification>& out) const;
    void CollectGenerated(std::vector<platform::outside::LocalNotification>& out) const;
    int Schedule(platform::outside::LocalNotification notification);
    [[nodiscard]] std::string Localize(const std::string& key) const;
    void SubscribeToBus();
    void UnsubscribeFromBus();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::outside::PushMessage& message);

    static bool notificationsSent_;

    bool initialized_ = false;
    bool pushInitialized_ = false;
    std::shared_ptr<platform::outside::INotificationsManager> manager_;
    std::unique_ptr<LocalPushNotificationAnalytics> analytics_;
    std::vector<platform::Ref<LocalPushNotificationGenerator>> notificacionGenerators_;
    PushTokenUploader tokenUploader_;
    platform::Subscription pushHook_;

    std::shared_ptr<const data::account::UserModel> userModel_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<platform::outside::INotificationsPackage> notificationsPackage_;
    std::shared_ptr<platform::outside::IPushMessagingSdk> pushSdk_;
    std::shared_ptr<const platform::Localization> localization_;
    std::shared_ptr<const platform::IDeviceClock> deviceClock_;
    bool subscribed_ = false;
    platform::SubscriptionSlot loginOkSubscription_;
    platform::SubscriptionSlot requestTokenSubscription_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace services::notifications
