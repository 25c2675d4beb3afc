#pragma once

#include <memory>
#include <string_view>

#include "modules/zones/SlotController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

class EmployeeController;
class ReceptionController;

// Staffs the reception's desk: while the reception is open, the idle employee of its work area with the
// lowest priority number is called to a free desk place, one per call.
class ReceptionPrioritySubController : public VeskoZoneSubController {
  public:
    static constexpr std::string_view IDLE_STATE = "Idle";

    ReceptionPrioritySubController(ReceptionController& reception,
                                   std::shared_ptr<IEmployeesSystem> employeesSystem);

    void Initialize() {}
    void Dispose() {}
    void Tick(float deltaTime);

    void TryCallEmployeeToReception();
    // None when no working employee of the work area can go.
    [[nodiscard]] std::shared_ptr<EmployeeController> GetNextEmployeeInPriority() const;
    [[nodiscard]] static bool CanEmployeeGoToReception(const EmployeeController& employee);
    [[nodiscard]] static bool IsEmployeeAttendingAndFree(const modules::zones::SlotController& slot);

  private:
    ReceptionController& reception_;
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
};

}  // namespace salon::rules
