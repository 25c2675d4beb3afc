#pragma once

#include <string>

namespace services::notifications {

// A come-back-and-play reminder, set in the scene: shown when the player has not played for this long.
struct PlayNotification {
    int daysWithoutPlaying = 0;
    std::string titleKey;  // key of the "NATIVE" localisation sheet
    std::string tickerKey;
    std::string trackingType;  // not used

    template <class V>
    void Describe(V& v) {
        v("daysWithoutPlaying", daysWithoutPlaying);
        v("titleKey", titleKey);
        v("tickerKey", tickerKey);
        v("trackingType", trackingType);
    }
};

}  // namespace services::notifications
