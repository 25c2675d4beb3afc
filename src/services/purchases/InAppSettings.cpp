/*
 * Builds store settings from JSON, starting with the defaults.
 */
#include "services/purchases/InAppSettings.h"

#include "core/kernel/SettingsJson.h"

namespace services::purchases {

InAppSettings InAppSettings::FromJson(const nlohmann::ordered_json& document) {
    InAppSettings settings;
    // An array or null document leaves maxPurchaseTries at 1.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, "InAppSettings", "maxPurchaseTries", settings.maxPurchaseTries);
    return settings;
}

}  // namespace services::purchases
