#pragma once

#include <memory>

#include "modules/zones/SlotController.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/employees/Secondary/IServedClient.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

class ClientController;
class EmployeeController;
class VeskoZoneController;

// The client an employee serves, the clients it has attended and the search for the slot it works at.
class EmployeeClientsAttendedSubController {
  public:
    explicit EmployeeClientsAttendedSubController(
        EmployeeController& employee,
        std::shared_ptr<Secondary::IEmployeesEventsListener> eventsListener = nullptr);

    // The employees' events listener, when one is bound.
    void Inject(platform::DiContainer& container);

    void Initialize() {}
    void Dispose() {}

    void AssignClient(const std::shared_ptr<Secondary::IServedClient>& client) { currentClient_ = client; }
    void UnassignClient() { currentClient_.reset(); }
    [[nodiscard]] std::shared_ptr<Secondary::IServedClient> ServedClient() const {
        return currentClient_.lock();
    }
    // The served client as a client controller, for the callers that see its type; null for another kind.
    template <class Client = ClientController>
    [[nodiscard]] std::shared_ptr<Client> CurrentClient() const {
        return std::dynamic_pointer_cast<Client>(ServedClient());
    }

    [[nodiscard]] int TotalClientsAttended() const;
    // One more, and the listener hears it.
    void AddClientAttended();
    // Without notification (offline time, debug tools).
    void AddClientsAttended(int clients);

    // Locks a random hair or beard slot of the associated zone, by the current request's style; nothing
    // without a client, a zone, a request or such a slot.
    void FindEmployeeCuttingSlot();
    // Associates the employee with the zone and locks its first employee slot.
    void FindEmployeeShampooSlot(const std::shared_ptr<VeskoZoneController>& ownerZone);
    [[nodiscard]] bool IsCorrectSlot(const modules::zones::SlotController& slot) const {
        return slot.Type() == static_cast<int>(slotToFind_);
    }

  private:
    std::weak_ptr<EmployeeController> employee_;
    std::shared_ptr<Secondary::IEmployeesEventsListener> eventsListener_;
    eSlotType slotToFind_ = eSlotType::EmployeeHair;
    std::weak_ptr<Secondary::IServedClient> currentClient_;
};

}  // namespace salon::rules
