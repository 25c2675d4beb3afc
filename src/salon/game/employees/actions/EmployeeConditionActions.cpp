/*
 * Two yes/no questions for an employee's state machine. Both read the IsSleeping flag of the live
 * employee models and store no answer, so each call reflects the flags of that moment.
 */
#include "salon/game/employees/actions/EmployeeConditionActions.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game::employees::actions {

bool IsEmployeeSleeping::Condition() { return EmployeeController()->EmployeeModel().IsSleeping; }

void AreAllEmployeesGoingToSleep::Inject(platform::DiContainer& container) {
    employees_ = container.TryResolve<rules::IEmployeesSystem>();
}

bool AreAllEmployeesGoingToSleep::Condition() {
    // Without an employees system there is no other employee to wait for, so the answer is yes.
    if (!employees_) return true;
    const auto self = EmployeeController();
    for (const auto& [area, list] : employees_->WorkingEmployeesByArea()) {
        for (const auto& other : list) {
            // The asker's own flag does not count: awake itself, with two others asleep, it still
            // gets a yes.
            if (other && other != self && !other->EmployeeModel().IsSleeping) return false;
        }
    }
    return true;
}

}  // namespace salon::game::employees::actions
