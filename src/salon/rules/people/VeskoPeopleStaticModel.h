#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"
#include "modules/people/PeopleStaticModel.h"

namespace salon::rules {

// One record of the game data's "people" table.
struct VeskoPeopleStaticModel : modules::people::PeopleStaticModel {
    std::string employeeType;  // employee kind, by name
    std::vector<std::string> basicBonuses;
    std::vector<std::string> storyMaxedBonuses;
    std::string iconName;
    std::string localizationKey;
    std::string statisticRequirement;  // integer statistic a prop person waits for
    std::int32_t statisticValue = 0;
    std::string visualName;  // fixed visual suffix of a prop person
    std::string scheduleTypeTrigger;
    std::string zoneLinked;

    [[nodiscard]] std::string NameKey() const { return localizationKey + "_NAME"; }
    [[nodiscard]] std::string DescKey() const { return localizationKey + "_DESC"; }

    template <class V>
    void Describe(V& v) {
        PeopleStaticModel::Describe(v);
        v("employee_type", employeeType);
        v("basic_bonuses", basicBonuses);
        v("story_maxed_bonuses", storyMaxedBonuses);
        v("icon_name", iconName);
        v("localization_key", localizationKey);
        v("statistic_requirement", statisticRequirement);
        v("statistic_value", statisticValue);
        v("visual_name", visualName);
        v("schedule_type_trigger", scheduleTypeTrigger);
        v("zone_linked", zoneLinked);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoPeopleStaticModel);
