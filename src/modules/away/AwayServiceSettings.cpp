/*
 * Reads the away settings from JSON, starting from the struct's defaults and overwriting them
 * member by member.
 */
#include "modules/away/AwayServiceSettings.h"

#include "core/kernel/SettingsJson.h"

namespace modules::away {

AwayServiceSettings AwayServiceSettings::FromJson(const nlohmann::ordered_json& document) {
    constexpr const char* kAsset = "AwayServiceSettings";
    AwayServiceSettings settings;
    // A null or array document yields the plain defaults: forceAwayTime false, forcedTime 60.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, kAsset, "forceAwayTime", settings.forceAwayTime);
    core::kernel::ReadSetting(document, kAsset, "forcedTime", settings.forcedTime);
    return settings;
}

}  // namespace modules::away
