/*
 * Turns a card into an unlock level in the shared model, then looks up the employee by template id
 * and has its bonus sub-controller re-apply at that level. Employees the system does not find just
 * keep the stored level.
 */
#include "salon/rules/employees/bonus/EmployeeUnlockBonusApplicator.h"

#include <cmath>

#include "salon/rules/employees/EmployeeBonusSubController.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

void EmployeeUnlockBonusApplicator::Apply(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record || !bonusModel_) return;
    // nearbyint under the default rounding mode rounds halves to even.
    const auto level =
        static_cast<int>(std::nearbyint(bonus.CurrentBonus() * static_cast<float>(bonus.CurrentLevel())));
    // Stored before the refresh, so that the re-applied bonuses meet the new level. A value of 0.5
    // at card level 3 gives 1.5, stored as 2; at card level 5 it gives 2.5, also stored as 2.
    bonusModel_->employeesUnlockedLevels[record->externalID] = level;
    RefreshWorkingEmployee(record->externalID);
}

void EmployeeUnlockBonusApplicator::Remove(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record || !bonusModel_) return;
    bonusModel_->employeesUnlockedLevels.erase(record->externalID);
}

void EmployeeUnlockBonusApplicator::RefreshWorkingEmployee(const std::string& employeeId) {
    if (!employeesSystem) return;
    const auto working =
        employeesSystem->FindFirst([&](const EmployeeController& e) { return e.TemplateId() == employeeId; });
    if (working && working->Bonus()) working->Bonus()->RefreshBonuses();
}

}  // namespace salon::rules
