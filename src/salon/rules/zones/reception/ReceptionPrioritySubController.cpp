/*
 * On each tick of an open reception, looks for a free attending slot, then for the best available
 * employee, and sends that person an event. Slots, employees and people come from three separate
 * sources, and a missing one ends the attempt quietly. No call is remembered here, so every tick
 * judges afresh from the current slots and employee states.
 */
#include "salon/rules/zones/reception/ReceptionPrioritySubController.h"

#include "modules/people/PeopleController.h"
#include "salon/rules/zones/ZonesCoreExtension.h"
#include "salon/rules/zones/reception/ReceptionController.h"

namespace salon::rules {

ReceptionPrioritySubController::ReceptionPrioritySubController(
    ReceptionController& reception, std::shared_ptr<IEmployeesSystem> employeesSystem,
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem)
    : VeskoZoneSubController(reception),
      _reception(reception),
      _employeesSystem(std::move(employeesSystem)),
      _peopleSystem(std::move(peopleSystem)) {}

void ReceptionPrioritySubController::Tick(float) {
    if (_reception.IsOpen()) TryCallEmployeeToReception();
}

bool ReceptionPrioritySubController::IsEmployeeAttendingAndFree(const modules::zones::SlotController& slot) {
    // Static, so it can be passed directly as the slot filter.
    return slot.IsFree() && slot.Type() == static_cast<int>(eSlotType::EmployeeAttending);
}

bool ReceptionPrioritySubController::CanEmployeeGoToReception(int employeeId) const {
    if (!_employeesSystem) return false;
    const auto state = _employeesSystem->State(employeeId);
    // Being idle is not enough: an employee who still has a client or is leaving the shop is
    // passed over.
    return !_employeesSystem->HasCurrentClient(employeeId) && !_employeesSystem->ExitingShop(employeeId) &&
           !state.empty() && state == IDLE_STATE;
}

std::optional<int> ReceptionPrioritySubController::GetNextEmployeeInPriority() const {
    if (!_employeesSystem) return std::nullopt;
    std::optional<int> chosen;
    std::uint32_t best = 0;
    for (const int employee : _employeesSystem->WorkingEmployeesOfArea(_reception.veskoModel()->WorkArea)) {
        if (!CanEmployeeGoToReception(employee)) continue;
        // Priorities 5, 3, 3 pick the second employee. The starting value of best has no meaning
        // until someone is chosen, hence the test on chosen.
        const std::uint32_t priority = _employeesSystem->Priority(employee);
        // Strictly lower only: on a tie the one earlier in the list stays.
        if (!chosen || priority < best) {
            chosen = employee;
            best = priority;
        }
    }
    return chosen;
}

void ReceptionPrioritySubController::TryCallEmployeeToReception() {
    if (!_reception.Slots()) return;
    // The slot just proves that there is room; it is neither reserved nor named in the event.
    const auto desk = ZonesCoreExtension::FindSlot(_reception.Slots()->Slots(), IsEmployeeAttendingAndFree);
    if (!desk) return;
    const auto employee = GetNextEmployeeInPriority();
    if (!employee) return;
    // The employee id doubles as the person id. If no such person is found, the next candidate is
    // not tried in this call.
    const auto person = _peopleSystem ? _peopleSystem->Find(*employee) : nullptr;
    if (!person) return;
    person->SendEvent(EMPLOYEE_RECEPTION_EVENT);
}

}  // namespace salon::rules
