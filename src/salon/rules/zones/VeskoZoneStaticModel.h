#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"
#include "modules/zones/ZoneStaticModel.h"

namespace salon::rules {

// A salon zone template of the static game data. Its "visual_levels" entry i is the lowest level that
// shows visual level i.
struct VeskoZoneStaticModel : modules::zones::ZoneStaticModel {
    int minLevelForSelect = 0;
    std::string controllerType;  // eControllerType name
    int levelingUpgradeFactor = 0;
    int styles = 0;  // furniture styles 0 .. styles - 1
    std::vector<std::string> styleNames;
    std::vector<int> styleMoneyCost;
    std::vector<std::string> upgrades;  // upgrade ids, in order
    std::string icon;
    bool unlockedByDefault = false;
    std::string premiumStyleName;  // among styleNames; empty without a premium style
    std::string premiumStyleIngame;
    std::string workArea;  // eWorkAreaType name

    template <class V>
    void Describe(V& v) {
        ZoneStaticModel::Describe(v);
        v("min_level_for_select", minLevelForSelect);
        v("controller_type", controllerType);
        v("leveling_upgrade_factor", levelingUpgradeFactor);
        v("styles", styles);
        v("style_names", styleNames);
        v("style_money_cost", styleMoneyCost);
        v("upgrades", upgrades);
        v("icon", icon);
        v("unlocked_by_default", unlockedByDefault);
        v("premium_style_name", premiumStyleName);
        v("premium_style_ingame", premiumStyleIngame);
        v("work_area", workArea);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoZoneStaticModel);
