#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// One style of the game data. Arrays are indexed by level, 0 to maxLevel - 1.
struct StyleStaticModel {
    std::string id;
    std::string type;          // eStyleType by name
    std::string categoryType;  // eStyleCategory by name
    bool isUnlocked = false;   // starts at level 0, already seen
    int maxLevel = 0;
    std::vector<std::string> unlockingConditions;  // per level: a statistic that must reach a value, or ""
    std::vector<int> unlockingConditionsValues;
    std::vector<int> neededReputation;  // a threshold, never spent
    std::vector<float> formationCost;   // money price of training to the level
    float baseMoney = 0;
    float baseReputation = 0;
    float baseTime = 0;                  // seconds
    std::vector<float> moneyBonus;       // fractions
    std::vector<float> reputationBonus;  // fractions
    std::vector<float> speedBonus;       // fractions of the time taken off
    int blueprintIndex = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("category_type", categoryType);
        v("is_unlocked", isUnlocked);
        v("max_level", maxLevel);
        v("unlocking_conditions", unlockingConditions);
        v("unlocking_conditions_values", unlockingConditionsValues);
        v("needed_reputation", neededReputation);
        v("formation_cost", formationCost);
        v("base_money", baseMoney);
        v("base_reputation", baseReputation);
        v("base_time", baseTime);
        v("money_bonus", moneyBonus);
        v("reputation_bonus", reputationBonus);
        v("speed_bonus", speedBonus);
        v("blueprint_index", blueprintIndex);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::StyleStaticModel);
