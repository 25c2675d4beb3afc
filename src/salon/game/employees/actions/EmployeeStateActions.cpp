/*
 * One-shot actions that change the employee's standing: its sleeping flag, its tie to the current
 * client and its presence in the salon. Each acts on the machine's employee, reports when there is
 * none, and finishes on entry either way, so a missing employee does not stall the machine.
 */
#include "salon/game/employees/actions/EmployeeStateActions.h"

#include "platform/di/DiContainer.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game::employees::actions {

void SetEmployeeSleeping::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("isSleeping"), isSleeping);
}

void SetEmployeeSleeping::OnEnter() {
    if (const auto employee = EmployeeController())
        employee->EmployeeModel().IsSleeping = isSleeping.Value();
    else
        people::fsm::ReportNoPerson(*this, "employee");
    Finish();
}

void FreeClient::OnEnter() {
    const auto employee = EmployeeController();
    const auto& attended = employee ? employee->ClientsAttended() : nullptr;
    // The tie is cut from the client's side, through its requests. With no current client, or a
    // client without requests, nothing changes and nothing is reported.
    if (const auto client = attended ? attended->CurrentClient() : nullptr) {
        if (const auto& requests = client->Requests()) requests->UnassignEmployee();
    }
    if (!employee) people::fsm::ReportNoPerson(*this, "employee");
    Finish();
}

void DespawnEmployee::Inject(platform::DiContainer& container) {
    employees_ = container.TryResolve<rules::IEmployeesSystem>();
}

void DespawnEmployee::OnEnter() {
    // Finish comes first, so asking for the despawn is the last thing this action does.
    Finish();
    const auto employee = EmployeeController();
    if (!employee) {
        people::fsm::ReportNoPerson(*this, "employee");
        return;
    }
    if (employees_) employees_->DespawnEmployee(employee);
}

}  // namespace salon::game::employees::actions
