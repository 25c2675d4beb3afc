/*
 * Turns an opened notification's data entries into one click event, whose name is the tracking
 * value itself.
 */
#include "services/notifications/LocalPushNotificationAnalytics.h"

#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"

namespace services::notifications {

void LocalPushNotificationAnalytics::TrackClick(const std::map<std::string, std::string>& data) const {
    if (!analytics_) return;
    const auto tracking = data.find(TRACKING_ID);
    // Notifications without a tracking value, such as plain reminders, end here, since an event
    // would have no name.
    if (tracking == data.end() || tracking->second.empty()) return;
    analytics_->SendEvent(core::analytics_events::DesignEvent(
        tracking->second, std::map<std::string, std::string>{}, std::vector<std::string>{kClickCategory}));
}

}  // namespace services::notifications
