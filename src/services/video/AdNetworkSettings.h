#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace services::video {

// The ad network's application keys (settings asset).
struct AdNetworkSettings {
    std::string androidGameId;
    std::string iosGameId;

    // The key of the platform the game runs as: this build always runs as Android.
    [[nodiscard]] const std::string& gameId(bool android = true) const {
        return android ? androidGameId : iosGameId;
    }

    [[nodiscard]] static AdNetworkSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace services::video
