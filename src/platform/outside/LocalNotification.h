#pragma once

#include <string>

#include "platform/values/DateTime.h"

namespace platform::outside {

// One notification as the local-notifications package takes it: texts, the data text handed back when the
// app is opened from it, the delivery time in device local time and the icon resource names.
struct LocalNotification {
    int id = -1;  // given by the package when scheduled
    std::string title;
    std::string subtitle;
    std::string data;
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
};

}  // namespace platform::outside
