#pragma once

#include <string>

namespace services::notifications {

// A wake-up reminder, set in the scene: shown at a local hour of the day a number of days after the
// player registered.
struct WakeUpNotification {
    int daysFromRegister = 0;
    int hour = 0;          // local hour of day
    std::string titleKey;  // key of the "NATIVE" localisation sheet
    std::string tickerKey;
    std::string trackingType;  // not used

    template <class V>
    void Describe(V& v) {
        v("daysFromRegister", daysFromRegister);
        v("hour", hour);
        v("titleKey", titleKey);
        v("tickerKey", tickerKey);
        v("trackingType", trackingType);
    }
};

}  // namespace services::notifications
