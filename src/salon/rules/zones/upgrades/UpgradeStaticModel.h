#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// One upgrade of the game data's upgrades table.
struct UpgradeStaticModel {
    std::string id;
    std::string type;  // eUpgradeType name
    std::string systemType;
    std::string localizationKey;
    std::string subsystemType;
    std::string resourceType;
    std::string reachType;
    std::vector<int> prerequisitesLevels;  // the levels with prerequisites, one per bracketed group
    std::string prerequisitesRaw;          // "[A],[B,C]": statistic names or upgrade ids per group
    int maxLevel = 0;
    double baseCost = 0;
    double costLevelFactor = 0;
    double multiplierFactor = 0;
    std::vector<int> levelsThresholds;         // ascending; the last one is maxLevel
    std::vector<float> bonusPerThreshold;      // percent per level inside each band
    std::vector<float> extraBonusOnThreshold;  // percent when the band's threshold is reached
    std::string prerequisitesValuesRaw;        // same layout as prerequisitesRaw
    int infoOrder = 0;
    int displayerOrder = 0;
    std::string dataIconName;
    std::string dataColor;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("system_type", systemType);
        v("localization_key", localizationKey);
        v("subsystem_type", subsystemType);
        v("resource_type", resourceType);
        v("reach_type", reachType);
        v("prerequisites_levels", prerequisitesLevels);
        v("prerequisites", prerequisitesRaw);
        v("max_level", maxLevel);
        v("base_cost", baseCost);
        v("cost_level_factor", costLevelFactor);
        v("multiplier_factor", multiplierFactor);
        v("levels_thresholds", levelsThresholds);
        v("bonus_per_threshold", bonusPerThreshold);
        v("extra_bonus_on_threshold", extraBonusOnThreshold);
        v("prerequisites_values", prerequisitesValuesRaw);
        v("info_order", infoOrder);
        v("displayer_order", displayerOrder);
        v("data_icon_name", dataIconName);
        v("data_color", dataColor);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::UpgradeStaticModel);
