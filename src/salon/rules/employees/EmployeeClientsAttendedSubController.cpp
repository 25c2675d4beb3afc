/*
 * Counts attended clients on the employee's model and locks the slot where the employee will work.
 * Both searches need a served client to be assigned first and lock through the employee's slot
 * sub-controller. The cutting search uses the zone already associated, while the shampoo search
 * associates the zone it is given. If something they need is absent, they return without locking.
 */
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

EmployeeClientsAttendedSubController::EmployeeClientsAttendedSubController(
    EmployeeController& employee, std::shared_ptr<Secondary::IEmployeesEventsListener> eventsListener)
    : employee_(std::static_pointer_cast<EmployeeController>(employee.shared_from_this())),
      eventsListener_(std::move(eventsListener)) {}

void EmployeeClientsAttendedSubController::Inject(platform::DiContainer& container) {
    eventsListener_ = container.TryResolve<Secondary::IEmployeesEventsListener>();
}

// The count lives in the employee's model, so 0 can also mean that the employee is gone.
int EmployeeClientsAttendedSubController::TotalClientsAttended() const {
    const auto owner = employee_.lock();
    return owner ? owner->EmployeeModel().TotalClientsAttended : 0;
}

void EmployeeClientsAttendedSubController::AddClientAttended() {
    const auto owner = employee_.lock();
    if (!owner) return;
    // Raised before the notification, so the listener already reads the new total.
    owner->EmployeeModel().TotalClientsAttended += 1;
    if (eventsListener_) eventsListener_->OnEmployeeHasAttendedClient(*owner);
}

void EmployeeClientsAttendedSubController::AddClientsAttended(int clients) {
    if (const auto owner = employee_.lock()) owner->EmployeeModel().TotalClientsAttended += clients;
}

void EmployeeClientsAttendedSubController::FindEmployeeCuttingSlot() {
    const auto owner = employee_.lock();
    const auto client = ServedClient();
    if (!owner || !client || !owner->ZoneAssociated()) return;
    const auto zone = owner->ZoneAssociated()->AssociatedZone();
    const auto style = client->CurrentRequestStyleType();
    if (!zone || !style) return;
    // Every style except Beard takes a hair slot. IsCorrectSlot compares against this member, so
    // it must be set before the search below.
    slotToFind_ = *style == eStyleType::Beard ? eSlotType::EmployeeBeard : eSlotType::EmployeeHair;
    const auto* slots = zone->Slots();
    if (!slots || !owner->Slot()) return;
    // This zone's own slots, taken or not.
    const auto slot =
        slots->GetRandomSlot([this](const modules::zones::SlotController& s) { return IsCorrectSlot(s); });
    if (slot) owner->Slot()->LockSlot(slot);
}

void EmployeeClientsAttendedSubController::FindEmployeeShampooSlot(
    const std::shared_ptr<VeskoZoneController>& ownerZone) {
    const auto owner = employee_.lock();
    if (!owner || !ServedClient() || !ownerZone) return;
    // Done before the slots are looked at, so the employee belongs to the new zone even when no
    // employee slot is found there.
    if (owner->ZoneAssociated()) owner->ZoneAssociated()->AssociateZone(ownerZone);
    const auto* slots = ownerZone->Slots();
    if (!slots || !owner->Slot()) return;
    const auto found = slots->FindSlots([](const modules::zones::SlotController& slot) {
        // The slot's type is compared as a plain number, hence the cast.
        return slot.Type() == static_cast<int>(eSlotType::Employee);
    });
    if (!found.empty()) owner->Slot()->LockSlot(found.front());
}

}  // namespace salon::rules
