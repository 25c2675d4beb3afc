#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace modules::city::Primary {
class ICitySystem;
}

namespace salon::game::employees {

// Hands out cutting-chair numbers: the lowest index below the work area's capacity that nobody in the area
// holds. An employee moved in from the other area is already last in the area's list when it asks; when
// every index is held, the index it holds itself counts as free. With none free it keeps what it has.
class EmployeesPriorityService final : public rules::Secondary::IEmployeesPriorityService {
  public:
    explicit EmployeesPriorityService(std::shared_ptr<modules::city::Primary::ICitySystem> cities)
        : cities_(std::move(cities)) {}

    [[nodiscard]] std::uint32_t GetPriorityForNewEmployee(
        const std::vector<std::shared_ptr<rules::EmployeeController>>& currentEmployeesInArea,
        rules::eWorkAreaType workArea) const override;

  private:
    std::weak_ptr<modules::city::Primary::ICitySystem> cities_;  // weak: the city's listener holds the staff
};

}  // namespace salon::game::employees
