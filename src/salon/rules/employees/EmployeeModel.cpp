/*
 * Builds an employee's starting state on top of the salon person's, turning the record's type text
 * into an enum value.
 */
#include "salon/rules/employees/EmployeeModel.h"

#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// Reads the base's staticModel because template_ has already been moved from.
EmployeeModel::EmployeeModel(int id, std::shared_ptr<const modules::people::PeopleStaticModel> template_)
    : VeskoPeopleModel(id, std::move(template_)),
      EmployeeType(staticModel ? StringExtensions::ToEnumType<eEmployeeType>(staticModel->employeeType)
                               : eEmployeeType::None) {}

}  // namespace salon::rules
