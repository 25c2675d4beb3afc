#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"
#include "modules/bonus/BonusStaticModel.h"

namespace salon::rules {

// A salon bonus record of the game data's "bonuses" table: the module's levelled values, the employee
// they belong to and the employee level from which they count.
struct VeskoBonusStaticModel : modules::bonus::BonusStaticModel {
    std::string externalID;  // people record id of the employee
    int minLevelToApply = 0;

    template <class V>
    void Describe(V& v) {
        BonusStaticModel::Describe(v);
        v("external_id", externalID);
        v("min_level_to_apply", minLevelToApply);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoBonusStaticModel);
