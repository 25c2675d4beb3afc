/*
 * Writes the record's value to the single triple fixed at construction; below the record's minimum
 * level Apply writes nothing, while Remove has no level condition.
 */
#include "salon/rules/employees/bonus/EmployeeUpgradeBonusApplicator.h"

namespace salon::rules {

void EmployeeUpgradeBonusApplicator::Apply(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record || !AppliesAtLevel(bonus, *record)) return;
    AddBonusToRuntime(bonus, systemType, subSystemType, resourceType, EmployeeValue(*record));
}

void EmployeeUpgradeBonusApplicator::Remove(const modules::bonus::BonusModel& bonus) {
    RemoveBonusFromRuntime(bonus, systemType, subSystemType, resourceType);
}

}  // namespace salon::rules
