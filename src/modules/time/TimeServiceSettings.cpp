/*
 * Lays the values of a JSON object over a default-built settings value, then checks the one number
 * that must be positive.
 */
#include "modules/time/TimeServiceSettings.h"

#include "core/kernel/SettingsJson.h"
#include "platform/log/Log.h"

namespace modules::time {

TimeServiceSettings TimeServiceSettings::FromJson(const nlohmann::ordered_json& document) {
    constexpr const char* kAsset = "TimeServiceSettings";
    TimeServiceSettings settings;
    // An array, string or null document gives the defaults, and nothing is logged here.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, kAsset, "realSecondsForGameHour", settings.realSecondsForGameHour);
    core::kernel::ReadSetting(document, kAsset, "sunriseUnifiedTime", settings.sunriseUnifiedTime);
    core::kernel::ReadSetting(document, kAsset, "midnightUnifiedTime", settings.midnightUnifiedTime);
    core::kernel::ReadSetting(document, kAsset, "countryCodesWithAMPMFormat",
                              settings.countryCodesWithAMPMFormat);
    // Checked after reading: a stored -5 logs the error and becomes 15 again, while the other
    // fields keep what was read.
    if (settings.realSecondsForGameHour <= 0) {
        platform::Log::Error(
            "#Settings# TimeServiceSettings: \"realSecondsForGameHour\" must be above 0; "
            "keeping its default");
        settings.realSecondsForGameHour = TimeServiceSettings{}.realSecondsForGameHour;
    }
    return settings;
}

}  // namespace modules::time
