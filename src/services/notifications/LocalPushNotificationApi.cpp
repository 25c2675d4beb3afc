/*
 * Schedules local notifications when the application loses focus or quits, and cancels them when
 * it comes back. Start creates the manager, reports a click that opened the application and clears
 * what an earlier run left behind. On leaving, reminders from the configured lists and the items
 * of subscribed generators are gathered into one list and scheduled. Separately, a login or a
 * token request on the message bus hooks push messaging, whose tokens go to the uploader.
 */
#include "services/notifications/LocalPushNotificationApi.h"

#include <cstdio>
#include <exception>
#include <map>
#include <utility>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/messaging/EventRequestToken.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginOkEvent.h"
#include "data/account/UserModel.h"
#include "platform/device/SystemDeviceClock.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/json/JsonDocument.h"
#include "platform/localization/Localization.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/outside/INotificationsPackage.h"
#include "platform/outside/IPushMessagingSdk.h"
#include "services/notifications/LocalPushNotificationGenerator.h"

namespace services::notifications {

using core::messaging::EventRequestToken;
using core::messaging::LoginOkEvent;
using core::messaging::MessageHandler;
using platform::DateTime;
using platform::outside::LocalNotification;
using platform::outside::NotificationChannel;

// True while a batch is out. It is static, so all instances share it and a batch is not scheduled
// twice.
bool LocalPushNotificationApi::notificationsSent_ = false;

namespace {

// Zero-padded text for the log, 19 characters for a four-digit year; snprintf keeps anything
// longer within the buffer.
std::string DateText(DateTime date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

// The data text of an opened notification as entries; what is not a JSON object of texts gives none.
std::map<std::string, std::string> ReadData(const std::string& data) {
    std::map<std::string, std::string> entries;
    if (data.empty()) return entries;
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object and so takes the warning path.
    const auto document = nlohmann::json::parse(data, nullptr, false);
    if (!document.is_object()) {
        platform::Log::Warning(std::string(LocalPushNotificationApi::kLogTag) +
                               "The opened notification's data is not a JSON object: " + data);
        return entries;
    }
    for (const auto& [key, value] : document.items()) {
        // Entries of other types are skipped: {"a":"x","b":3} gives only a.
        if (value.is_string()) entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

}  // namespace

NotificationChannel LocalPushNotificationApi::DefaultChannel() {
    NotificationChannel channel;
    channel.id = "DEFAULT";
    channel.name = "Default Game Channel";
    channel.description = "Generic notifications";
    channel.style = NotificationChannel::Style::Popup;
    channel.privacy = NotificationChannel::Privacy::Public;
    channel.showsBadge = true;
    channel.showLights = false;
    channel.vibrates = true;
    channel.priority = NotificationChannel::Priority::Normal;
    return channel;
}

void LocalPushNotificationApi::InstallBindings(platform::DiContainer& container) {
    // Binds this very component, not a new object, so whoever resolves the type reaches the
    // generator list used here.
    container.Bind<LocalPushNotificationApi>().FromInstance(platform::RefTo<LocalPushNotificationApi>(*this));
}

void LocalPushNotificationApi::Inject(platform::DiContainer& container) {
    userModel_ = container.Resolve<data::account::UserModel>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    notificationsPackage_ = container.Resolve<platform::outside::INotificationsPackage>();
    pushSdk_ = container.Resolve<platform::outside::IPushMessagingSdk>();
    localization_ = container.TryResolve<platform::Localization>();
    deviceClock_ = container.TryResolve<platform::IDeviceClock>();
    // CollectReminders uses the clock without a null check, so a missing binding is replaced by
    // the system clock.
    if (!deviceClock_) deviceClock_ = std::make_shared<platform::SystemDeviceClock>();
    tokenUploader_.Inject(container);
    application_.Inject(container);
}

void LocalPushNotificationApi::SubscribeNotificationGenerator(
    const platform::Ref<LocalPushNotificationGenerator>& generator) {
    // Duplicates are not filtered: a generator subscribed twice is asked twice and needs two
    // unsubscribes.
    notificacionGenerators_.push_back(generator);
    const auto target = generator.Get();
    platform::Log::Info(std::string(kLogTag) + "Notification generator subscribed: " +
                        (target ? target->name() : std::string("<none>")));
}

void LocalPushNotificationApi::UnsubscribeNotificationGenerator(
    const platform::Ref<LocalPushNotificationGenerator>& generator) {
    // Removes the first match only. The break is needed, because erase invalidates the iterator
    // that the loop would advance; an unknown generator changes nothing.
    for (auto it = notificacionGenerators_.begin(); it != notificacionGenerators_.end(); ++it) {
        if (*it == generator) {
            notificacionGenerators_.erase(it);
            break;
        }
    }
    const auto target = generator.Get();
    platform::Log::Info(std::string(kLogTag) + "Notification generator unsubscribed: " +
                        (target ? target->name() : std::string("<none>")));
}

void LocalPushNotificationApi::Start() {
    if (initialized_) return;
    initialized_ = true;
    pushInitialized_ = false;
    // Has to exist before ReportClick below, which drops the click when there is no tracker.
    analytics_ = std::make_unique<LocalPushNotificationAnalytics>(analyticsProvider_);
    if (notificationsPackage_) {
        manager_ = notificationsPackage_->CreateManager(platform::outside::NotificationsManagerSettings{});
    } else {
        platform::Log::Error(std::string(kLogTag) +
                             "No local-notifications package: nothing will be scheduled");
    }
    // The default channel is registered only with a manager that is not initialised yet.
    if (manager_ && !manager_->Initialized()) manager_->Initialize({DefaultChannel()});
    // The click is read before CancelNotifications dismisses what is on display.
    ReportClick();
    SubscribeToBus();
    // Called directly, not through RefreshNotifications: in a new process the sent flag is false,
    // so a refresh would skip the cancelling and leave the previous run's notifications scheduled.
    CancelNotifications();
}

void LocalPushNotificationApi::Update() {
    if (manager_) manager_->Update();
}

void LocalPushNotificationApi::OnApplicationFocus(bool focused) {
    // A focus change may come before Start, when there is no manager; refreshing then would mark a
    // batch as sent although nothing was scheduled.
    if (!initialized_) return;
    ReportClick();
    // Losing focus sends, gaining it cancels. The manager hears of the change only after that, so
    // on a loss the batch is already handed over.
    RefreshNotifications(!focused);
    if (manager_) manager_->OnFocusChanged(focused);
}

void LocalPushNotificationApi::OnApplicationQuit() {
    // If the focus loss has already sent the batch, the flag makes this a no-op; otherwise
    // quitting sends it now.
    RefreshNotifications(true);
    if (manager_) manager_->OnFocusChanged(false);
}

void LocalPushNotificationApi::OnDestroy() {
    if (manager_) manager_->Destroy();
    manager_.reset();
    analytics_.reset();
    // The push handlers capture a raw this, so the hook must not outlive the component.
    pushHook_.Unsubscribe();
    pushInitialized_ = false;
    UnsubscribeFromBus();
}

// Runs at Start and on each later focus change, so a click that brings back a running application
// is read too.
void LocalPushNotificationApi::ReportClick() {
    if (!manager_) return;
    const auto opened = manager_->GetLastNotification();
    if (!opened) return;
    const auto data = ReadData(opened->data);
    platform::Log::Info(std::string(kLogTag) + "Opened from notification: " + opened->title +
                        " data: " + opened->data);
    if (analytics_) analytics_->TrackClick(data);
}

// Switches between two states, so repeated calls in one direction do nothing. Focus lost: the flag
// goes from false to true and the batch is sent; a quit that follows returns early; focus gained:
// it goes back to false and the batch is cancelled.
void LocalPushNotificationApi::RefreshNotifications(bool send) {
    platform::Log::Info(std::string(kLogTag) + "RefreshNotifications");
    if (send) {
        if (notificationsSent_) return;
        notificationsSent_ = true;
        SendNotifications();
    } else if (notificationsSent_) {
        notificationsSent_ = false;
        CancelNotifications();
    }
}

void LocalPushNotificationApi::CancelNotifications() {
    platform::Log::Info(std::string(kLogTag) + "Canceling previous scheduled notifications.");
    if (!manager_ || !manager_->Initialized()) return;
    // Cancelling covers notifications still to come, dismissing those already displayed.
    manager_->CancelAllNotifications();
    manager_->DismissAllNotifications();
}

void LocalPushNotificationApi::SendNotifications() {
    std::vector<LocalNotification> notifications;
    // Reminders and generated items get their shared icons in the loop below, so neither collector
    // has to set them.
    CollectReminders(notifications);
    CollectGenerated(notifications);
    for (auto& notification : notifications) {
        notification.smallIcon = iconSmall;
        notification.largeIcon = iconLarge;
        Schedule(std::move(notification));
    }
}

// Reminders are not moved out of the quiet hours: they fall at the hour the player left or chose.
void LocalPushNotificationApi::CollectReminders(std::vector<LocalNotification>& out) const {
    // Read once, so all reminders of a batch are measured from the same moment.
    const DateTime localNow = deviceClock_->LocalNow();
    const auto* application = application_.Get(*this);
    const bool development = application != nullptr && application->build().isDevelopmentBuild;
    for (const auto& reminder : playNotifications) {
        LocalNotification notification;
        notification.title = Localize(reminder.titleKey);
        // The ticker text goes into the subtitle field.
        notification.subtitle = Localize(reminder.tickerKey);
        // In a development build the day count is used as minutes, so a reminder for 3 days
        // arrives after 3 minutes. A missing application state counts as a normal build.
        notification.deliveryTime = development ? localNow.AddMinutes(reminder.daysWithoutPlaying)
                                                : localNow.AddDays(reminder.daysWithoutPlaying);
        out.push_back(std::move(notification));
    }
    // Without a positive first-session time there is no registration day to count from, so the
    // wake-up reminders are left out; those above are already in the list.
    if (!userModel_ || userModel_->first_session <= 0) return;
    const DateTime registered =
        deviceClock_->ToLocalTime(DateTime::FromUnixSeconds(userModel_->first_session));
    for (const auto& reminder : wakeUpNotifications) {
        // Date() cuts the time of day before the hour is added. Registered at 15:20 local time
        // with daysFromRegister 2 and hour 10, the reminder falls two days later at 10:00, not at
        // 01:20 the day after.
        const DateTime delivery =
            registered.AddDays(reminder.daysFromRegister).Date().AddHours(reminder.hour);
        // Wake-up times are fixed to the registration, so for an older account many have passed;
        // one due exactly now is skipped too.
        if (delivery <= localNow) continue;
        LocalNotification notification;
        notification.title = Localize(reminder.titleKey);
        notification.subtitle = Localize(reminder.tickerKey);
        notification.deliveryTime = delivery;
        out.push_back(std::move(notification));
    }
}

void LocalPushNotificationApi::CollectGenerated(std::vector<LocalNotification>& out) const {
    for (const auto& entry : notificacionGenerators_) {
        const auto generator = entry.Get();
        // The list holds references, not owners, so an entry whose generator is gone is passed
        // over.
        if (!generator) continue;
        // One faulty generator must not cost the player every other notification.
        const auto pending = platform::Guarded(
            [&generator] { return std::string(kLogTag) + "Generator " + generator->name(); },
            [&generator] { return generator->GenerateNotifications(); });
        // No value means that the generator failed; what the others delivered stays in the list.
        if (!pending) continue;
        for (const auto& item : *pending) {
            LocalNotification notification;
            notification.title = item.title;
            notification.subtitle = item.subTitle;
            notification.deliveryTime = item.date;
            // Writes the one-entry JSON object that ReadData parses after a click, so TrackClick
            // can name its event after the tracking type. Reminders set no such data.
            notification.data =
                nlohmann::json{{LocalPushNotificationAnalytics::TRACKING_ID, item.trackingType}}.dump();
            out.push_back(std::move(notification));
        }
    }
}

// Gives the manager's id for the notification, or -1 when no initialised manager is there to take
// it.
int LocalPushNotificationApi::Schedule(LocalNotification notification) {
    if (!manager_ || !manager_->Initialized()) return -1;
    platform::Log::Info(std::string(kLogTag) + "Scheduling notification " + notification.title + " at " +
                        DateText(notification.deliveryTime));
    const int id = manager_->Schedule(notification);
    platform::Log::Info(std::string(kLogTag) + "Scheduled notification id " + std::to_string(id));
    return id;
}

std::string LocalPushNotificationApi::Localize(const std::string& key) const {
    // Without a localization service the key itself becomes the text.
    return localization_ ? localization_->Get(key, kSheet) : key;
}

void LocalPushNotificationApi::SubscribeToBus() {
    // The flag prevents a second pair of subscriptions, which would call the handler twice for
    // each event.
    if (!messageBus_ || subscribed_) return;
    // The handlers get a weak pointer, so this variable adds no ownership that would keep the
    // component alive.
    const std::weak_ptr<LocalPushNotificationApi> self =
        std::static_pointer_cast<LocalPushNotificationApi>(shared_from_this());
    loginOkSubscription_ = messageBus_->Subscribe<LoginOkEvent>(
        MessageHandler<LoginOkEvent>(self, &LocalPushNotificationApi::InitializePushManager));
    // Both events lead to the same method; whichever comes first hooks push messaging and the
    // other then finds it done.
    requestTokenSubscription_ = messageBus_->Subscribe<EventRequestToken>(
        MessageHandler<EventRequestToken>(self, &LocalPushNotificationApi::InitializePushManager));
    subscribed_ = true;
}

void LocalPushNotificationApi::UnsubscribeFromBus() {
    if (!messageBus_ || !subscribed_) return;
    subscribed_ = false;
    loginOkSubscription_.Unsubscribe();
    requestTokenSubscription_.Unsubscribe();
}

void LocalPushNotificationApi::InitializePushManager(const core::messaging::IMessageBusEvent&) {
    // The event's content is not used; only its arrival matters.
    if (pushInitialized_) return;
    pushHook_ = HookPushHandlers(
        pushSdk_, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const platform::outside::PushMessage& message) { OnMessageReceived(message); },
        std::string(kLogTag) + "Push messaging could not be hooked: ");
    // Set from the hook's real state, so after a failed attempt the next login or token request
    // tries again.
    pushInitialized_ = pushHook_.IsActive();
}

void LocalPushNotificationApi::OnTokenReceived(const std::string& token) {
    // The token itself stays out of the log: it lets anyone with the sender's key reach this device.
    platform::Log::Info(std::string(kLogTag) + "Received a registration token");
    tokenUploader_.OnTokenReceived(token, *this);
}

void LocalPushNotificationApi::OnMessageReceived(const platform::outside::PushMessage& message) {
    // A push message that arrives here is only logged; no local notification is made from it.
    platform::Log::Info(std::string(kLogTag) + "Received a new message from: " + message.from);
}

}  // namespace services::notifications
