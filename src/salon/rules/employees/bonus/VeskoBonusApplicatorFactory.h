#pragma once

#include <memory>

#include "modules/bonus/Secondary/IBonusApplicatorFactory.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"

namespace salon::rules {

// The applicator of a salon bonus record, chosen by its eBonusType. None for an unknown type and, with
// one log line, for a record without values.
class VeskoBonusApplicatorFactory : public modules::bonus::Secondary::IBonusApplicatorFactory {
  public:
    VeskoBonusApplicatorFactory(std::shared_ptr<BonusRuntimeModel> bonusModel,
                                std::shared_ptr<IEmployeesSystem> employeesSystem,
                                std::shared_ptr<EmployeesBonusService> employeesBonusService);

    [[nodiscard]] std::shared_ptr<modules::bonus::Secondary::IBonusApplicator> Create(
        const modules::bonus::BonusStaticModel& bonusTemplate) override;

  private:
    std::shared_ptr<BonusRuntimeModel> bonusModel_;
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
    std::shared_ptr<EmployeesBonusService> employeesBonusService_;
};

}  // namespace salon::rules
