#pragma once

#include <string>

namespace services::video {

// The ad network's failure codes; a code outside the list is reported by its number.
enum class EError : int {
    VideoNotLoaded = -1,
    NoAdsToShow = 509,
    ServerResponseFailed = 510,
    NoInternetConnection = 520,
    PlacementCapReached = 524,
    DailyCapReached = 526
};

// The member's name for a known code, else the number as text.
inline std::string ErrorName(int code) {
    switch (code) {
        case -1:
            return "VideoNotLoaded";
        case 509:
            return "NoAdsToShow";
        case 510:
            return "ServerResponseFailed";
        case 520:
            return "NoInternetConnection";
        case 524:
            return "PlacementCapReached";
        case 526:
            return "DailyCapReached";
        default:
            return std::to_string(code);
    }
}

}  // namespace services::video
