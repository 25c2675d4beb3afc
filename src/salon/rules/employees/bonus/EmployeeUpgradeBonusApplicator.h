/*
 * Binds the shared add and remove steps of the base class to one triple chosen at construction, so
 * a single class serves many bonus types.
 */
#pragma once

#include "salon/rules/employees/bonus/EmployeeBonusApplicator.h"

namespace salon::rules {

// Adds an employee's value to one fixed triple, from the employee level the record starts counting at.
class EmployeeUpgradeBonusApplicator : public EmployeeBonusApplicator {
  public:
    EmployeeUpgradeBonusApplicator(std::shared_ptr<BonusRuntimeModel> bonusModel,
                                   std::shared_ptr<EmployeesBonusService> employeesBonusService,
                                   eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                                   eUpgradeResourceType resource)
        : EmployeeBonusApplicator(std::move(bonusModel), std::move(employeesBonusService)),
          systemType(system),
          subSystemType(subSystem),
          resourceType(resource) {}

    // The value is worked out anew on each call and replaces the employee's earlier entry of this
    // triple.
    void Apply(const modules::bonus::BonusModel& bonus) override;
    void Remove(const modules::bonus::BonusModel& bonus) override;

    // The triple is const because Remove finds the entry by the same three values that Apply wrote
    // it under.
    const eUpgradeSystemType systemType;
    const eUpgradeSubSystemType subSystemType;
    const eUpgradeResourceType resourceType;
};

}  // namespace salon::rules
