#pragma once

#include "salon/rules/employees/bonus/EmployeeBonusApplicator.h"

namespace salon::rules {

// The chance of a double or triple payment after a shampoo, in money and reputation, from the record's
// first counting level.
class ShampooGeneralBoostBonusApplicator : public EmployeeBonusApplicator {
  public:
    using EmployeeBonusApplicator::EmployeeBonusApplicator;

    void Apply(const modules::bonus::BonusModel& bonus) override;
    void Remove(const modules::bonus::BonusModel& bonus) override;
};

}  // namespace salon::rules
