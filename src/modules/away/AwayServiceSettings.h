#pragma once

#include <nlohmann/json_fwd.hpp>

namespace modules::away {

// The away module's settings asset.
struct AwayServiceSettings {
    bool forceAwayTime = false;
    int forcedTime = 60;

    // Members under their field names; bad ones keep their defaults.
    [[nodiscard]] static AwayServiceSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace modules::away
