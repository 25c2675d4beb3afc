#include "salon/game/employees/EmployeesLevelProviderService.h"

#include "salon/rules/employees/bonus/BonusRuntimeModel.h"

namespace salon::game::employees {

int EmployeesLevelProviderService::GetEmployeeLevel(const std::string& templateId) const {
    if (!_bonuses) return 0;
    const auto found = _bonuses->employeesUnlockedLevels.find(templateId);
    return found == _bonuses->employeesUnlockedLevels.end() ? 0 : found->second;
}

}  // namespace salon::game::employees
