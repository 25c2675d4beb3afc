/*
 * Maintains the shared model's entry lists for the derived applicators, which work out a value and
 * hand it over with a triple. Lists are keyed by the record's externalID and triples are matched
 * with IsSameType. Neither the add nor the remove step checks a level, so a derived Apply does
 * that first where it matters.
 */
#include "salon/rules/employees/bonus/EmployeeBonusApplicator.h"

#include <algorithm>

namespace salon::rules {

void EmployeeBonusApplicator::AddBonusToRuntime(const modules::bonus::BonusModel& bonus,
                                                eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                                                eUpgradeResourceType resource, float customValue) {
    const auto* record = Record(bonus);
    if (!record || !bonusModel_) return;
    const float value = customValue == USE_CURRENT_BONUS ? bonus.CurrentBonus() : customValue;
    // operator[] creates the list on an employee's first bonus, so the null checks come before it.
    auto& entries = bonusModel_->employeesBonuses[record->externalID];
    const EmployeeUpgradeBonusModel added(system, subSystem, resource, value);
    const auto same =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.IsSameType(added); });
    // Overwriting keeps one entry per triple. The bonus service sums matching entries, so applying
    // 0.2 and later 0.3 has to read 0.3, not 0.5.
    if (same != entries.end())
        same->SetValue(value);
    else
        entries.push_back(added);
}

void EmployeeBonusApplicator::RemoveBonusFromRuntime(const modules::bonus::BonusModel& bonus,
                                                     eUpgradeSystemType system,
                                                     eUpgradeSubSystemType subSystem,
                                                     eUpgradeResourceType resource) {
    const auto* record = Record(bonus);
    if (!record || !bonusModel_) return;
    const auto list = bonusModel_->employeesBonuses.find(record->externalID);
    if (list == bonusModel_->employeesBonuses.end()) return;
    // The zero is a placeholder; IsSameType ignores the value.
    const EmployeeUpgradeBonusModel removed(system, subSystem, resource, 0.0f);
    auto& entries = list->second;
    const auto same =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry.IsSameType(removed); });
    if (same != entries.end()) entries.erase(same);
}

float EmployeeBonusApplicator::EmployeeValue(const VeskoBonusStaticModel& record) const {
    return employeesBonusService_
               ? employeesBonusService_->CalculateBonusPercentage(record, record.externalID)
               : 0.0f;
}

}  // namespace salon::rules
