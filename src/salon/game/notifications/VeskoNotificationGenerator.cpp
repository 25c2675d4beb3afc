/*
 * Builds the local push reminders for a player who leaves. Inject has to run first to collect the
 * services; GenerateNotifications then checks the three it cannot do without and queues up to
 * three reminders through Create. The time-away limit serves twice: as the delay of the closing
 * reminder and as the cut-off for the chapter and style reminders.
 */
#include "salon/game/notifications/VeskoNotificationGenerator.h"

#include "modules/away/Primary/IAwayService.h"
#include "platform/device/IDeviceClock.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/notifications/INotificationsHelper.h"
#include "services/notifications/LocalPushNotificationApi.h"

namespace salon::game::notifications {

using services::notifications::PendingNotification;

void VeskoNotificationGenerator::Inject(platform::DiContainer& container) {
    // A scene without the notification component has nobody to generate for.
    if (const auto api = container.TryResolve<services::notifications::LocalPushNotificationApi>())
        InjectDependencies(api);
    // These may stay null. The first three are checked on each generation, while a missing
    // localization only makes the raw keys appear as texts.
    awayService_ = container.TryResolve<modules::away::Primary::IAwayService>();
    notificationsHelper_ = container.TryResolve<INotificationsHelper>();
    deviceClock_ = container.TryResolve<platform::IDeviceClock>();
    localization_ = container.TryResolve<platform::Localization>();
}

std::vector<PendingNotification> VeskoNotificationGenerator::GenerateNotifications() {
    // Just the first missing service is named, in the order of the checks below.
    std::string missing;
    if (!awayService_)
        missing = "IAwayService is not bound";
    else if (!notificationsHelper_)
        missing = "INotificationsHelper is not bound";
    else if (!deviceClock_)
        missing = "IDeviceClock is not bound";
    if (!missing.empty()) {
        platform::Log::Warning(
            "Aborting push notifications register. Error resolving dependencies for "
            "Notifications: " +
            missing);
        return {};
    }
    // Cleared so that a repeated call replaces the earlier reminders. An aborted run returns
    // before this, so pendingNotifications() then still shows the previous list.
    pendingNotifications_.clear();
    const int limit = awayService_->CalculateTimeAwayLimit();
    Create(CITY_CLOSED, limit);
    // Reminders due after the shop has closed would find the salon earning nothing.
    if (const int chapter = notificationsHelper_->GetTimeForNewChapter(); chapter > 0 && limit >= chapter)
        Create(NEW_CHAPTER, chapter);
    // 0 means no estimate and queues nothing. The limit is inclusive: with a limit of 7200 seconds
    // a style due at 7200 is queued, one due at 7201 is not.
    if (const int style = notificationsHelper_->GetTimeForNewStyle(); style > 0 && limit >= style)
        Create(NEW_STYLE, style);
    return pendingNotifications_;
}

// Both text keys come from the tracking type, so NEW_STYLE gives ZEZUVIDER_CUT_TITLE and
// ZEZUVIDER_CUT_TICKER. Dereferences deviceClock_, so call it only after the null checks in
// GenerateNotifications.
void VeskoNotificationGenerator::Create(const std::string& trackingType, int seconds) {
    const std::string title = Localize(trackingType + TITLE_SUFFIX);
    const std::string text = Localize(trackingType + SUBTITLE_SUFFIX);
    platform::Log::Info(std::string(kLogTag) + "Creating notification in " + std::to_string(seconds) +
                        " seconds with title: " + title + " and subtitle: " + text);
    pendingNotifications_.emplace_back(*deviceClock_, title, text, text, trackingType,
                                       static_cast<double>(seconds), -1, false, "");
}

std::string VeskoNotificationGenerator::Localize(const std::string& key) const {
    return localization_ ? localization_->Get(key, LOCALIZATION_SHEET) : key;
}

}  // namespace salon::game::notifications
