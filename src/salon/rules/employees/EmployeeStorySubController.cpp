/*
 * Ties the story hook to its employee through a weak reference, so the two don't keep each other
 * alive.
 */
#include "salon/rules/employees/EmployeeStorySubController.h"

#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

// The employee must already be owned by a shared_ptr, or shared_from_this throws.
EmployeeStorySubController::EmployeeStorySubController(EmployeeController& employee)
    : employee_(std::static_pointer_cast<EmployeeController>(employee.shared_from_this())) {}

}  // namespace salon::rules
