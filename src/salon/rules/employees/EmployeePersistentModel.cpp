/*
 * Takes a snapshot of a live employee for the save and marks it as working.
 */
#include "salon/rules/employees/EmployeePersistentModel.h"

#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

// The work area is stored as its number, which loading casts back to the enum.
EmployeePersistentModel::EmployeePersistentModel(const EmployeeController& employee)
    : id(employee.TemplateId()),
      clientsAttended(employee.EmployeeModel().TotalClientsAttended),
      isWorking(true),
      priority(employee.EmployeeModel().Priority),
      workArea(static_cast<std::int32_t>(employee.EmployeeModel().WorkArea)) {}

}  // namespace salon::rules
