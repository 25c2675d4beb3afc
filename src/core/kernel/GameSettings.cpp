/*
 * Builds the application settings from a JSON document, starting from the member defaults and
 * overwriting them one by one; the icon colour goes through a helper that range-checks each
 * channel on its own.
 */
#include "core/kernel/GameSettings.h"

#include <cstdint>

#include "core/kernel/SettingsJson.h"

namespace core::kernel {
namespace {

constexpr const char* kAsset = "GameSettings";

// Reads through an int so that the range can be checked before narrowing: 300 is reported and
// leaves the channel as it was, where a direct cast to eight bits would store 44.
void ReadChannel(const nlohmann::ordered_json& colour, const char* key, std::uint8_t& out) {
    int value = out;
    ReadSetting(colour, kAsset, key, value);
    if (value < 0 || value > 255) {
        platform::Log::Error(std::string("#Settings# GameSettings: colour channel \"") + key +
                             "\" is outside 0-255; keeping its default");
        return;
    }
    out = static_cast<std::uint8_t>(value);
}

}  // namespace

GameSettings GameSettings::FromJson(const nlohmann::ordered_json& document) {
    GameSettings s;
    if (!document.is_object()) return s;
    ReadSetting(document, kAsset, "APP_NAME", s.APP_NAME);
    ReadSetting(document, kAsset, "APP_VERSION", s.APP_VERSION);
    ReadSetting(document, kAsset, "URL_APPSTORE", s.URL_APPSTORE);
    ReadSetting(document, kAsset, "URL_GOOGLE_PLAY", s.URL_GOOGLE_PLAY);
    ReadSetting(document, kAsset, "GOOGLE_SENDER_ID", s.GOOGLE_SENDER_ID);
    ReadSetting(document, kAsset, "DISABLE_LOGS", s.DISABLE_LOGS);
    ReadSetting(document, kAsset, "TUTORIAL_DISABLED", s.TUTORIAL_DISABLED);
    ReadSetting(document, kAsset, "DISABLE_REBUILD_WAREHOUSES_IN_QUESTS",
                s.DISABLE_REBUILD_WAREHOUSES_IN_QUESTS);
    ReadSetting(document, kAsset, "CLANS_CACHE_EXPIRATION_TIME", s.CLANS_CACHE_EXPIRATION_TIME);
    // A colour that is absent or not an object is passed over without a log line, leaving 0, 0, 0,
    // 255.
    const auto colour = document.find("NOTIFICATION_ICON_BACKGROUND_COLOR");
    if (colour != document.end() && colour->is_object()) {
        auto& c = s.NOTIFICATION_ICON_BACKGROUND_COLOR;
        ReadChannel(*colour, "r", c.r);
        ReadChannel(*colour, "g", c.g);
        ReadChannel(*colour, "b", c.b);
        ReadChannel(*colour, "a", c.a);
    }
    return s;
}

}  // namespace core::kernel
