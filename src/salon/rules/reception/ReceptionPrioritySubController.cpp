/*
 * Finds a free employee place at the desk, picks an idle employee of the same work area and sends
 * that employee there. Tick starts the attempt, and TryCallEmployeeToReception joins the slot
 * search to the choice made by GetNextEmployeeInPriority. Nothing is remembered between calls: the
 * slots and employee states are read afresh each time.
 */
#include "salon/rules/reception/ReceptionPrioritySubController.h"

#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/zones/ZonesCoreExtension.h"

namespace salon::rules {

ReceptionPrioritySubController::ReceptionPrioritySubController(
    ReceptionController& reception, std::shared_ptr<IEmployeesSystem> employeesSystem)
    : VeskoZoneSubController(reception),
      reception_(reception),
      employeesSystem_(std::move(employeesSystem)) {}

// The elapsed time is ignored, so each call makes one attempt, however long the step.
void ReceptionPrioritySubController::Tick(float) {
    if (reception_.IsOpen()) TryCallEmployeeToReception();
}

bool ReceptionPrioritySubController::IsEmployeeAttendingAndFree(const modules::zones::SlotController& slot) {
    return slot.IsFree() && slot.Type() == static_cast<int>(eSlotType::EmployeeAttending);
}

// An employee can go only with no client being served, not leaving the shop, and in the idle
// state. A missing clients sub-controller counts as having no client.
bool ReceptionPrioritySubController::CanEmployeeGoToReception(const EmployeeController& employee) {
    const auto& clients = employee.ClientsAttended();
    const bool hasClient = clients && clients->ServedClient() != nullptr;
    const auto state = employee.State();
    return !hasClient && !employee.EmployeeModel().ExitingShop && !state.empty() && state == IDLE_STATE;
}

// One pass over the area's list keeps the lowest number so far. With priorities 3, 1 and 1, the
// first is replaced by the second, and the third does not replace it.
std::shared_ptr<EmployeeController> ReceptionPrioritySubController::GetNextEmployeeInPriority() const {
    if (!employeesSystem_) return nullptr;
    const auto& byArea = employeesSystem_->WorkingEmployeesByArea();
    const auto area = byArea.find(reception_.veskoModel()->WorkArea);
    if (area == byArea.end()) return nullptr;
    std::shared_ptr<EmployeeController> chosen;
    for (const auto& employee : area->second) {
        if (!employee || !CanEmployeeGoToReception(*employee)) continue;
        // Strictly lower only: on a tie the one earlier in the list stays.
        if (!chosen || employee->EmployeeModel().Priority < chosen->EmployeeModel().Priority)
            chosen = employee;
    }
    return chosen;
}

void ReceptionPrioritySubController::TryCallEmployeeToReception() {
    if (!reception_.Slots()) return;
    // Only the reception's own slots are searched, and the desk is looked for first, so a fully
    // staffed one costs no pass over the employees.
    const auto desk = ZonesCoreExtension::FindSlot(reception_.Slots()->Slots(), IsEmployeeAttendingAndFree);
    if (!desk) return;
    const auto employee = GetNextEmployeeInPriority();
    if (!employee) return;
    // Locking the desk frees and forgets whatever slot the employee held.
    if (const auto& slots = employee->Slot()) slots->LockSlot(desk);
    // Sent after the lock, so that the employee reacts to the event with the desk place already
    // taken.
    employee->SendEvent(VeskoPeopleConstants::EMPLOYEE_RECEPTION_EVENT);
}

}  // namespace salon::rules
