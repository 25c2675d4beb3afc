/*
 * Covers both ends of an employee bonus: the value formula the applicators call before writing an
 * entry, and the sum read back from the entries they wrote. The formula draws on the employees
 * system for the level and the working head count, the sum only on the shared runtime model.
 * Without either of these the results fall back to zero level, zero staff or a zero sum.
 */
#include "salon/rules/employees/bonus/EmployeesBonusService.h"

#include <algorithm>

#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

EmployeesBonusService::EmployeesBonusService(std::shared_ptr<BonusRuntimeModel> bonusModel,
                                             std::shared_ptr<IEmployeesSystem> employeesSystem)
    : bonusModel_(std::move(bonusModel)), employeesSystem_(std::move(employeesSystem)) {}

float EmployeesBonusService::CalculateBonusPercentage(const VeskoBonusStaticModel& record,
                                                      const std::string& employeeID) const {
    // The main character's level is looked up too, as it still selects the table entry.
    const int level = employeesSystem_ ? employeesSystem_->GetEmployeeLevel(employeeID) : 0;
    return CalculateBonusPercentage(record, level, IsMainCharacter(employeeID));
}

float EmployeesBonusService::CalculateBonusPercentage(const VeskoBonusStaticModel& record, int employeeLevel,
                                                      bool isMainCharacter) const {
    // Records without values are refused by the applicator factory; the screens may still ask.
    if (record.bonus.empty()) return 0.0f;
    // min before max: a negative maxLevel reads entry 0 rather than an inverted range.
    const int level = std::max(0, std::min(employeeLevel, record.maxLevel));
    // The table may be shorter than maxLevel, so the index is held to its last entry. The
    // subtraction is unsigned and relies on the empty check above, as 0 - 1 would wrap to a huge
    // index.
    const auto index = std::min(static_cast<std::size_t>(level), record.bonus.size() - 1);
    const float value = record.bonus[index];
    if (isMainCharacter) {
        // The head count is taken at the time of the call: a value of 0.1 with 3 employees working
        // gives 0.3, and with none working 0.
        const int staff = employeesSystem_ ? employeesSystem_->TotalEmployeesWorking() : 0;
        return value * static_cast<float>(staff);
    }
    // Uses the employee level as passed in, not the held one. With values {0.1, 0.2, 0.3},
    // maxLevel 5, minLevelToApply 1 and level 4, the index is held to 2 and the result is 0.3 x 4
    // = 1.2.
    return value * static_cast<float>(employeeLevel - record.minLevelToApply + 1);
}

float EmployeesBonusService::GetTotalBonusFromEmployee(const EmployeeController& employee,
                                                       eUpgradeSystemType system,
                                                       eUpgradeSubSystemType subSystem,
                                                       eUpgradeResourceType resource) const {
    return GetTotalBonusFromEmployee(employee.TemplateId(), system, subSystem, resource);
}

float EmployeesBonusService::GetTotalBonusFromEmployee(const std::string& employeeID,
                                                       eUpgradeSystemType system,
                                                       eUpgradeSubSystemType subSystem,
                                                       eUpgradeResourceType resource) const {
    if (!bonusModel_) return 0.0f;
    // find keeps this const query from adding an empty list for an employee without bonuses.
    const auto list = bonusModel_->employeesBonuses.find(employeeID);
    if (list == bonusModel_->employeesBonuses.end()) return 0.0f;
    float sum = 0.0f;
    for (const auto& entry : list->second) {
        if (IsValidBonus(entry, system, subSystem, resource)) sum += entry.Value();
    }
    return sum;
}

bool EmployeesBonusService::IsValidBonus(const EmployeeUpgradeBonusModel& entry, eUpgradeSystemType system,
                                         eUpgradeSubSystemType subSystem, eUpgradeResourceType resource) {
    // An exact match on all three parts: a General entry does not answer a query for Basic.
    return entry.systemType == system && entry.subSystemType == subSystem && entry.resourceType == resource;
}

}  // namespace salon::rules
