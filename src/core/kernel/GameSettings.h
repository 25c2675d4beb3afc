#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/values/Color.h"

namespace core::kernel {

// Application-wide values read by several features; a settings asset bound into the application container.
struct GameSettings {
    std::string APP_NAME = "Game template";
    float APP_VERSION = 0.1f;
    std::string URL_APPSTORE;
    std::string URL_GOOGLE_PLAY;
    std::string GOOGLE_SENDER_ID;
    bool DISABLE_LOGS = false;
    bool TUTORIAL_DISABLED = false;
    bool DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = false;
    int CLANS_CACHE_EXPIRATION_TIME = 60;
    platform::Color32 NOTIFICATION_ICON_BACKGROUND_COLOR{0, 0, 0, 255};

    // Members under the field names; the colour as {"r","g","b","a"} of 0-255. Bad members keep defaults.
    [[nodiscard]] static GameSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace core::kernel
