/*
 * Declares an applicator that maintains a pair of entries in the runtime model, with the resource
 * as its only variable part, so money and reputation each get their own instance.
 */
#pragma once

#include "salon/rules/employees/bonus/EmployeeBonusApplicator.h"

namespace salon::rules {

// The main character's income bonus on every hair and beard style, at any level.
class MainIncomeBonus : public EmployeeBonusApplicator {
  public:
    MainIncomeBonus(std::shared_ptr<BonusRuntimeModel> bonusModel,
                    std::shared_ptr<EmployeesBonusService> employeesBonusService,
                    std::shared_ptr<IEmployeesSystem> employeesSystem, eUpgradeResourceType resource)
        : EmployeeBonusApplicator(std::move(bonusModel), std::move(employeesBonusService)),
          employeesSystem(std::move(employeesSystem)),
          resourceToImprove(resource) {}

    void Apply(const modules::bonus::BonusModel& bonus) override;
    void Remove(const modules::bonus::BonusModel& bonus) override;

    const std::shared_ptr<IEmployeesSystem> employeesSystem;
    // Const so that Remove addresses the same two entries that Apply wrote.
    const eUpgradeResourceType resourceToImprove;
};

}  // namespace salon::rules
