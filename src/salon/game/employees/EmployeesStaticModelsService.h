#pragma once

#include <memory>
#include <vector>

#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::employees {

// The employees among the people records of the game data: those whose employee type names a kind other
// than None (unknown text counts as None), in the table's order.
class EmployeesStaticModelsService final : public rules::Secondary::IEmployeesStaticModelsService {
  public:
    explicit EmployeesStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> gameData)
        : gameData_(std::move(gameData)) {}

    [[nodiscard]] std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> Employees()
        const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> gameData_;
};

}  // namespace salon::game::employees
