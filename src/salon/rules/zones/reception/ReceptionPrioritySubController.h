#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/SlotController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

class ReceptionController;

// Staffs the reception's desk: while the reception is open, the idle employee of its work area with the
// lowest priority number is called to a free desk place, one per call.
class ReceptionPrioritySubController : public VeskoZoneSubController {
  public:
    static constexpr std::string_view IDLE_STATE = "Idle";
    static constexpr std::string_view EMPLOYEE_RECEPTION_EVENT = "EMPLOYEE_RECEPTION";

    ReceptionPrioritySubController(ReceptionController& reception,
                                   std::shared_ptr<IEmployeesSystem> employeesSystem,
                                   std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem);

    void Initialize() {}
    void Dispose() {}
    void Tick(float deltaTime);

    void TryCallEmployeeToReception();
    // The person id of the employee to call, or none.
    [[nodiscard]] std::optional<int> GetNextEmployeeInPriority() const;
    [[nodiscard]] bool CanEmployeeGoToReception(int employeeId) const;
    [[nodiscard]] static bool IsEmployeeAttendingAndFree(const modules::zones::SlotController& slot);

  private:
    ReceptionController& _reception;
    std::shared_ptr<IEmployeesSystem> _employeesSystem;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> _peopleSystem;
};

}  // namespace salon::rules
