#pragma once

#include <string>

#include "platform/values/Color.h"
#include "platform/values/DateTime.h"

namespace services::notifications {

// The texts, time, badge and colour of one notification, as a plain record.
struct NotificationArgs {
    std::string Title;
    std::string SubTitle;
    std::string TickerText;
    std::string TrackingType;
    platform::DateTime Date;
    int BadgeNumber = 0;
    platform::Color NotificationColor;
};

}  // namespace services::notifications
