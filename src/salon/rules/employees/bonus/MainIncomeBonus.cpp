/*
 * Spreads one income value over two entries, the General triples of Hair and Beard, for the
 * resource set at construction. Unlike the other value applicators it has no level check.
 */
#include "salon/rules/employees/bonus/MainIncomeBonus.h"

namespace salon::rules {

void MainIncomeBonus::Apply(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record) return;
    // Computed once, so both entries hold the same value. They keep it until Apply runs again,
    // even if the number of working employees changes.
    const float value = EmployeeValue(*record);
    AddBonusToRuntime(bonus, eUpgradeSystemType::Hair, eUpgradeSubSystemType::General, resourceToImprove,
                      value);
    AddBonusToRuntime(bonus, eUpgradeSystemType::Beard, eUpgradeSubSystemType::General, resourceToImprove,
                      value);
}

void MainIncomeBonus::Remove(const modules::bonus::BonusModel& bonus) {
    RemoveBonusFromRuntime(bonus, eUpgradeSystemType::Hair, eUpgradeSubSystemType::General,
                           resourceToImprove);
    RemoveBonusFromRuntime(bonus, eUpgradeSystemType::Beard, eUpgradeSubSystemType::General,
                           resourceToImprove);
}

}  // namespace salon::rules
