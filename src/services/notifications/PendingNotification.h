#pragma once

#include <string>

#include "platform/values/DateTime.h"

namespace platform {
class IDeviceClock;
}

namespace services::notifications {

// A notification a generator asks for. Its date is device local time, moved out of the quiet hours when
// the record is made: before 08:00 it moves to 08:xx of the same day, from 23:00 on to 08:xx of the next
// day (minutes and seconds stay). Only title, subtitle, date and tracking type reach the device.
class PendingNotification {
  public:
    // Due `secondsFromNow` after the device's local now.
    PendingNotification(const platform::IDeviceClock& clock, std::string title, std::string subTitle,
                        std::string tickerText, std::string trackingType, double secondsFromNow,
                        int dictionaryId, bool isInDictionary, std::string imageUrl);
    // Due at `date` (device local time).
    PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                        std::string trackingType, platform::DateTime date, int dictionaryId,
                        bool isInDictionary, std::string imageUrl);

    // The local time moved out of the quiet hours.
    [[nodiscard]] static platform::DateTime ApplyQuietHours(platform::DateTime localDate);

    // One-line JSON: title, subTitle, tickerText, date and dictionaryId, every value a quoted text, the
    // date as "MM/dd/yyyy HH:mm:ss".
    [[nodiscard]] std::string ToString() const;

    std::string title;
    std::string subTitle;
    std::string tickerText;
    std::string trackingType;
    int dictionaryId = 0;
    platform::DateTime date;
    bool isInDictionary = false;
    std::string imageUrl;
};

}  // namespace services::notifications
