#pragma once

#include <memory>
#include <string>

#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/VeskoBonusApplicator.h"

namespace salon::rules {

// Sets an employee's unlock level from a card and lets a working employee re-apply its bonuses at it.
class EmployeeUnlockBonusApplicator : public VeskoBonusApplicator {
  public:
    EmployeeUnlockBonusApplicator(std::shared_ptr<BonusRuntimeModel> bonusModel,
                                  std::shared_ptr<IEmployeesSystem> employeesSystem)
        : VeskoBonusApplicator(std::move(bonusModel)), employeesSystem(std::move(employeesSystem)) {}

    // Unlock level = current value x card level, rounded half to even.
    void Apply(const modules::bonus::BonusModel& bonus) override;
    // Forgets the unlock level; the employee's bonuses are not refreshed.
    void Remove(const modules::bonus::BonusModel& bonus) override;

    const std::shared_ptr<IEmployeesSystem> employeesSystem;

  private:
    // A working employee with that people record id re-applies its bonuses at the new level.
    void RefreshWorkingEmployee(const std::string& employeeId);
};

}  // namespace salon::rules
