/*
 * Fills the boost tuning from a JSON object, one named member at a time, starting from the zero
 * defaults.
 */
#include "salon/rules/economy/boosting/BoostingSettings.h"

#include "core/kernel/SettingsJson.h"

namespace salon::rules {

BoostingSettings BoostingSettings::FromJson(const nlohmann::ordered_json& document) {
    constexpr const char* kAsset = "BoostingSettings";
    BoostingSettings settings;
    // Anything but an object, null included, yields all zeros. BoostingSystem then runs with zero
    // maximum energy, and its guard on the tap duration avoids dividing by zero.
    if (!document.is_object()) return settings;
    core::kernel::ReadSetting(document, kAsset, "baseEnergy", settings.baseEnergy);
    core::kernel::ReadSetting(document, kAsset, "energyPerTap", settings.energyPerTap);
    core::kernel::ReadSetting(document, kAsset, "boostDurationPerTap", settings.boostDurationPerTap);
    core::kernel::ReadSetting(document, kAsset, "movementSpeedBonus", settings.movementSpeedBonus);
    core::kernel::ReadSetting(document, kAsset, "jobSpeedBonus", settings.jobSpeedBonus);
    core::kernel::ReadSetting(document, kAsset, "energyRecoveryPerSecond", settings.energyRecoveryPerSecond);
    return settings;
}

}  // namespace salon::rules
