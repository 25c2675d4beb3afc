#pragma once

#include <map>
#include <string>
#include <vector>

#include "salon/rules/employees/bonus/EmployeeUpgradeBonusModel.h"

namespace salon::rules {

// The employees' bonus entries and unlock levels, shared by the applicators, the employees and the bonus
// services. Not saved: the employees and the cards apply their bonuses again at every city load.
struct BonusRuntimeModel {
    // By employee people record id; at most one entry per triple, in the order first written.
    std::map<std::string, std::vector<EmployeeUpgradeBonusModel>> employeesBonuses;
    // By employee people record id; absent reads 0 (locked).
    std::map<std::string, int> employeesUnlockedLevels;
};

}  // namespace salon::rules
