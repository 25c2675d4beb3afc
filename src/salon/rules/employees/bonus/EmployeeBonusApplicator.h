#pragma once

#include <memory>

#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/employees/bonus/VeskoBonusApplicator.h"

namespace salon::rules {

// Writes an employee's bonus values into the runtime model, one entry per triple.
class EmployeeBonusApplicator : public VeskoBonusApplicator {
  public:
    // Tells AddBonusToRuntime to take the bonus's own current value.
    static constexpr float USE_CURRENT_BONUS = -1.0f;

    EmployeeBonusApplicator(std::shared_ptr<BonusRuntimeModel> bonusModel,
                            std::shared_ptr<EmployeesBonusService> employeesBonusService)
        : VeskoBonusApplicator(std::move(bonusModel)),
          employeesBonusService_(std::move(employeesBonusService)) {}

  protected:
    // Sets the value of the employee's entry of that triple, appending the entry when it has none.
    virtual void AddBonusToRuntime(const modules::bonus::BonusModel& bonus, eUpgradeSystemType system,
                                   eUpgradeSubSystemType subSystem, eUpgradeResourceType resource,
                                   float customValue);
    // Removes the employee's first entry of that triple, if any.
    virtual void RemoveBonusFromRuntime(const modules::bonus::BonusModel& bonus, eUpgradeSystemType system,
                                        eUpgradeSubSystemType subSystem, eUpgradeResourceType resource);
    // Whether the bonus level has reached the level from which the record counts.
    [[nodiscard]] static bool AppliesAtLevel(const modules::bonus::BonusModel& bonus,
                                             const VeskoBonusStaticModel& record) {
        return bonus.CurrentLevel() >= record.minLevelToApply;
    }
    // The record's value for its own employee at that employee's level.
    [[nodiscard]] float EmployeeValue(const VeskoBonusStaticModel& record) const;

    std::shared_ptr<EmployeesBonusService> employeesBonusService_;
};

}  // namespace salon::rules
