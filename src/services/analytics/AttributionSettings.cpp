/*
 * Builds the attribution settings from a JSON document by reading its three members one after
 * another into a default-constructed value.
 */
#include "services/analytics/AttributionSettings.h"

#include "core/kernel/SettingsJson.h"

namespace services::analytics {

AttributionSettings AttributionSettings::FromJson(const nlohmann::ordered_json& document) {
    AttributionSettings settings;
    // Null, array and scalar documents give the defaults without any read.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, "AttributionSettings", "AndroidId", settings.AndroidId);
    core::kernel::ReadSetting(document, "AttributionSettings", "AppKey", settings.AppKey);
    core::kernel::ReadSetting(document, "AttributionSettings", "AppleId", settings.AppleId);
    return settings;
}

}  // namespace services::analytics
