#pragma once

#include <memory>
#include <string>

#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace salon::rules {
struct BonusRuntimeModel;
}

namespace salon::game::employees {

// The employees' unlocked levels, as the bonus runtime model records them.
class EmployeesLevelProviderService final : public rules::Secondary::IEmployeesLevelProviderService {
  public:
    explicit EmployeesLevelProviderService(std::shared_ptr<const rules::BonusRuntimeModel> bonuses)
        : bonuses_(std::move(bonuses)) {}

    [[nodiscard]] int GetEmployeeLevel(const std::string& templateId) const override;

  private:
    std::shared_ptr<const rules::BonusRuntimeModel> bonuses_;
};

}  // namespace salon::game::employees
