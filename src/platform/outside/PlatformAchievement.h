#pragma once

#include <string>

namespace platform::outside {

// One achievement of the signed-in player as the games service reports it.
struct PlatformAchievement {
    std::string id;
    double percentCompleted = 0;  // 0 to 100
    bool completed = false;
};

}  // namespace platform::outside
