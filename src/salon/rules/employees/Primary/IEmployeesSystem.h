#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

// What the salon knows of its employees by their people record id.
class IEmployeesSystem {
  public:
    virtual ~IEmployeesSystem() = default;
    // Clients the employee has attended, whether at work or not.
    [[nodiscard]] virtual int GetEmployeeClientsAttended(const std::string& employeeId) const = 0;
    [[nodiscard]] virtual int GetEmployeeLevel(const std::string& employeeId) const = 0;

    // What the reception reads of the working employees, by person id (the people system's id).
    // The working employees of the area, in list order.
    [[nodiscard]] virtual std::vector<int> WorkingEmployeesOfArea(eWorkAreaType workArea) const = 0;
    // The employee's position in its work area (0 = first).
    [[nodiscard]] virtual std::uint32_t Priority(int employeeId) const = 0;
    // Serving a client now.
    [[nodiscard]] virtual bool HasCurrentClient(int employeeId) const = 0;
    // Deactivated and on the way out.
    [[nodiscard]] virtual bool ExitingShop(int employeeId) const = 0;
    // The name of the state running in the employee's state machine; empty without one.
    [[nodiscard]] virtual std::string State(int employeeId) const = 0;
};

}  // namespace salon::rules
