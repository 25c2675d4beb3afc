#pragma once

#include <string>
#include <vector>

namespace platform::outside {

// A notification channel as the device groups notifications.
struct NotificationChannel {
    enum class Style { Default, Popup };
    enum class Privacy { Private, Public, Secret };
    enum class Priority { Low, Normal, High };

    std::string id;
    std::string name;
    std::string description;
    Style style = Style::Default;
    Privacy privacy = Privacy::Private;
    bool showsBadge = false;
    bool showLights = false;
    bool vibrates = false;
    Priority priority = Priority::Normal;
    std::vector<int> vibrationPattern;  // empty: the device's default
};

}  // namespace platform::outside
