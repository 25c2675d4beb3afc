/*
 * Reads the ad network's keys from a parsed JSON document.
 */
#include "services/video/AdNetworkSettings.h"

#include "core/kernel/SettingsJson.h"

namespace services::video {

AdNetworkSettings AdNetworkSettings::FromJson(const nlohmann::ordered_json& document) {
    AdNetworkSettings settings;
    // A document that is not an object, such as null or an array, gives settings with both keys
    // empty.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, "AdNetworkSettings", "androidGameId", settings.androidGameId);
    core::kernel::ReadSetting(document, "AdNetworkSettings", "iosGameId", settings.iosGameId);
    return settings;
}

}  // namespace services::video
