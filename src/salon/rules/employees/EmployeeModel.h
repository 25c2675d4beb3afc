#pragma once

#include <cstdint>
#include <memory>

#include "salon/rules/employees/eEmployeeType.h"
#include "salon/rules/people/VeskoPeopleModel.h"

namespace salon::rules {

// A salon employee's runtime state; the work area is the salon person's.
class EmployeeModel : public VeskoPeopleModel {
  public:
    // The employee type comes from the people record.
    EmployeeModel(int id, std::shared_ptr<const modules::people::PeopleStaticModel> template_);

    std::int32_t TotalClientsAttended = 0;
    // Position in the work area, 0 first: the reception calls the lowest.
    std::uint32_t Priority = 0;
    eEmployeeType EmployeeType = eEmployeeType::None;
    // From deactivation until the employee has left.
    bool ExitingShop = false;
    bool IsSleeping = false;
};

}  // namespace salon::rules
