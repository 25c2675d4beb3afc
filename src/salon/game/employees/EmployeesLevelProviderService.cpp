/*
 * Looks up an employee's unlocked level by template id, giving 0 when there is no bonus model or
 * no entry.
 */
#include "salon/game/employees/EmployeesLevelProviderService.h"

#include "salon/rules/employees/bonus/BonusRuntimeModel.h"

namespace salon::game::employees {

int EmployeesLevelProviderService::GetEmployeeLevel(const std::string& templateId) const {
    if (!bonuses_) return 0;
    const auto found = bonuses_->employeesUnlockedLevels.find(templateId);
    return found == bonuses_->employeesUnlockedLevels.end() ? 0 : found->second;
}

}  // namespace salon::game::employees
