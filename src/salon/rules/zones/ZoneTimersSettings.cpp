/*
 * Builds the timer settings from a JSON object, one independent read per member, so one bad value
 * does not spoil the others.
 */
#include "salon/rules/zones/ZoneTimersSettings.h"

#include "core/kernel/SettingsJson.h"

namespace salon::rules {

ZoneTimersSettings ZoneTimersSettings::FromJson(const nlohmann::ordered_json& document) {
    constexpr const char* kAsset = "ZoneTimersSettings";
    ZoneTimersSettings settings;
    // Any other JSON type, such as an array or null, yields all zeros.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, kAsset, "waitBaseTime", settings.waitBaseTime);
    core::kernel::ReadSetting(document, kAsset, "acceptanceBaseTime", settings.acceptanceBaseTime);
    core::kernel::ReadSetting(document, kAsset, "paymentBaseTime", settings.paymentBaseTime);
    core::kernel::ReadSetting(document, kAsset, "shampooBaseTime", settings.shampooBaseTime);
    return settings;
}

}  // namespace salon::rules
