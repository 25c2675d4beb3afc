#pragma once

#include <map>
#include <memory>
#include <string>

namespace core::analytics_events {
class IAnalyticsProvider;
}

namespace services::notifications {

// Reports that the app was opened from a notification: a design event named after the notification's
// tracking type, in the category "NOTIFICATION_CLICK".
class LocalPushNotificationAnalytics {
  public:
    static constexpr const char* TRACKING_ID = "TrackingType";
    static constexpr const char* kClickCategory = "NOTIFICATION_CLICK";

    explicit LocalPushNotificationAnalytics(
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics)
        : analytics_(std::move(analytics)) {}

    // `data`: the opened notification's data entries. Nothing without a non-empty tracking type, or
    // without an analytics sink.
    void TrackClick(const std::map<std::string, std::string>& data) const;

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
};

}  // namespace services::notifications
