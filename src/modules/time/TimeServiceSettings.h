#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace modules::time {

// The game clock's settings asset.
struct TimeServiceSettings {
    int realSecondsForGameHour = 15;
    int sunriseUnifiedTime = 600;
    int midnightUnifiedTime = 0;
    // Players in these countries (two-letter codes) see AM/PM times.
    std::vector<std::string> countryCodesWithAMPMFormat;

    // Members under their field names; bad ones keep their defaults, and a game hour of no real length
    // keeps the default length.
    [[nodiscard]] static TimeServiceSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace modules::time
