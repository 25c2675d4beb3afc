#pragma once

#include <string>

namespace salon::rules {

// What the salon knows of its employees by their people record id.
class IEmployeesSystem {
  public:
    virtual ~IEmployeesSystem() = default;
    // Clients the employee has attended, whether at work or not.
    [[nodiscard]] virtual int GetEmployeeClientsAttended(const std::string& employeeId) const = 0;
    [[nodiscard]] virtual int GetEmployeeLevel(const std::string& employeeId) const = 0;
};

}  // namespace salon::rules
