#pragma once

#include <memory>
#include <string>

#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/VeskoBonusStaticModel.h"

namespace salon::rules {

class EmployeeController;

// The employees' bonus values: what a record is worth at a level, and what an employee's entries add up to.
class EmployeesBonusService {
  public:
    EmployeesBonusService(std::shared_ptr<BonusRuntimeModel> bonusModel,
                          std::shared_ptr<IEmployeesSystem> employeesSystem);

    // At the employee's current level.
    [[nodiscard]] float CalculateBonusPercentage(const VeskoBonusStaticModel& record,
                                                 const std::string& employeeID) const;
    // The entry of the level (held to maxLevel and to the table) times the levels it has counted for, or,
    // for the main character, times the working staff. 0 for a record without values.
    [[nodiscard]] float CalculateBonusPercentage(const VeskoBonusStaticModel& record, int employeeLevel,
                                                 bool isMainCharacter) const;
    // The employee's entries of exactly that triple added up; 0 without entries.
    [[nodiscard]] float GetTotalBonusFromEmployee(const EmployeeController& employee,
                                                  eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                                                  eUpgradeResourceType resource) const;
    [[nodiscard]] float GetTotalBonusFromEmployee(const std::string& employeeID, eUpgradeSystemType system,
                                                  eUpgradeSubSystemType subSystem,
                                                  eUpgradeResourceType resource) const;
    [[nodiscard]] static bool IsValidBonus(const EmployeeUpgradeBonusModel& entry, eUpgradeSystemType system,
                                           eUpgradeSubSystemType subSystem, eUpgradeResourceType resource);

  private:
    std::shared_ptr<BonusRuntimeModel> bonusModel_;
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
};

}  // namespace salon::rules
