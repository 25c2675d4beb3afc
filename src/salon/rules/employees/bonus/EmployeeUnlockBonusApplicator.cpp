#include "salon/rules/employees/bonus/EmployeeUnlockBonusApplicator.h"

#include <cmath>

namespace salon::rules {

void EmployeeUnlockBonusApplicator::Apply(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record || !_bonusModel) return;
    // nearbyint under the default rounding mode rounds halves to even.
    const auto level =
        static_cast<int>(std::nearbyint(bonus.CurrentBonus() * static_cast<float>(bonus.CurrentLevel())));
    _bonusModel->employeesUnlockedLevels[record->externalID] = level;
    RefreshWorkingEmployee(record->externalID);
}

void EmployeeUnlockBonusApplicator::Remove(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    if (!record || !_bonusModel) return;
    _bonusModel->employeesUnlockedLevels.erase(record->externalID);
}

void EmployeeUnlockBonusApplicator::RefreshWorkingEmployee(const std::string&) {}

}  // namespace salon::rules
