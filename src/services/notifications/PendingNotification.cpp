/*
 * Builds the record of a requested notification and prints it as one line of JSON. Both
 * constructors end in the one that takes a date, and that one passes the date through the
 * quiet-hours shift, so a relative delay and a fixed date obey the same rule. The shift happens
 * only at construction: a date assigned to the public field later is kept as it is.
 */
#include "services/notifications/PendingNotification.h"

#include <cstdio>
#include <utility>

#include "platform/device/IDeviceClock.h"
#include "platform/json/JsonDocument.h"

namespace services::notifications {
namespace {

constexpr int kQuietHoursEnd = 8;
constexpr int kQuietHoursStart = 23;

std::string DateText(platform::DateTime date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.Month(), date.Day(), date.Year(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

}  // namespace

// The delay is added first and the sum is shifted afterwards: at 22:30 a delay of 3600 seconds
// gives 23:30, which becomes 08:30 the next day.
PendingNotification::PendingNotification(const platform::IDeviceClock& clock, std::string title,
                                         std::string subTitle, std::string tickerText,
                                         std::string trackingType, double secondsFromNow, int dictionaryId,
                                         bool isInDictionary, std::string imageUrl)
    : PendingNotification(std::move(title), std::move(subTitle), std::move(tickerText),
                          std::move(trackingType), clock.LocalNow().AddSeconds(secondsFromNow), dictionaryId,
                          isInDictionary, std::move(imageUrl)) {}

PendingNotification::PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                                         std::string trackingType, platform::DateTime date, int dictionaryId,
                                         bool isInDictionary, std::string imageUrl)
    : title(std::move(title)),
      subTitle(std::move(subTitle)),
      tickerText(std::move(tickerText)),
      trackingType(std::move(trackingType)),
      dictionaryId(dictionaryId),
      date(ApplyQuietHours(date)),
      isInDictionary(isInDictionary),
      imageUrl(std::move(imageUrl)) {}

platform::DateTime PendingNotification::ApplyQuietHours(platform::DateTime localDate) {
    const int hour = localDate.Hour();
    // Adding whole hours keeps the minutes: 03:20 gets 8 - 3 = 5 hours and becomes 08:20. Exactly
    // 08:00 is not moved.
    if (hour < kQuietHoursEnd) return localDate.AddHours(kQuietHoursEnd - hour);
    // Only 23:xx is at or past the start: nine hours on is 08:xx of the next day.
    if (hour >= kQuietHoursStart) return localDate.AddHours(9);
    return localDate;
}

std::string PendingNotification::ToString() const {
    // The ordered variant keeps the keys in the order they are inserted here; the default json
    // type would sort them.
    nlohmann::ordered_json line;
    line["title"] = title;
    line["subTitle"] = subTitle;
    line["tickerText"] = tickerText;
    line["date"] = DateText(date);
    line["dictionaryId"] = std::to_string(dictionaryId);
    return line.dump();
}

}  // namespace services::notifications
