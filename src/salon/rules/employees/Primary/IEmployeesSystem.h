#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

class EmployeeController;
struct VeskoPeopleStaticModel;

// The salon's staff: the working employees by work area, the activation queue and the clients attended,
// by people record id.
class IEmployeesSystem {
  public:
    using EmployeeList = std::vector<std::shared_ptr<EmployeeController>>;
    // Every work area but None, ZezuvIder first.
    using EmployeesByArea = std::map<eWorkAreaType, EmployeeList>;
    using Predicate = std::function<bool(const EmployeeController&)>;

    virtual ~IEmployeesSystem() = default;

    [[nodiscard]] virtual const EmployeesByArea& WorkingEmployeesByArea() const = 0;
    // The people records of every employee.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const VeskoPeopleStaticModel>>& Employees()
        const = 0;
    [[nodiscard]] virtual float TotalClientsAttended() const = 0;
    // Over every area, the main character included.
    [[nodiscard]] virtual int TotalEmployeesWorking() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    // The spawned employee; none when it already works or has to wait for room (then it is queued).
    virtual std::shared_ptr<EmployeeController> ActivateEmployee(const std::string& templateId,
                                                                 eWorkAreaType workArea) = 0;
    // Tells the employee (and the client it serves) to leave; the despawn is asked for later.
    virtual void DeactivateEmployee(EmployeeController& employee) = 0;
    [[nodiscard]] virtual std::shared_ptr<EmployeeController> FindFirst(const Predicate& predicate) const = 0;
    [[nodiscard]] virtual EmployeeList Find(const Predicate& predicate) const = 0;
    // Clients the employee has attended, whether at work or not.
    [[nodiscard]] virtual int GetEmployeeClientsAttended(const std::string& templateId) const = 0;
    [[nodiscard]] virtual int GetEmployeeLevel(const std::string& templateId) const = 0;
    // Takes effect at the next Tick.
    virtual void DespawnEmployee(const std::shared_ptr<EmployeeController>& employee) = 0;
    virtual void AddClientdAttended() = 0;
    virtual void RefreshTotalClientsAttended() = 0;
    virtual void ChangeWorkingAreaToWorkingEmployee(EmployeeController& employee,
                                                    eWorkAreaType newWorkArea) = 0;
    [[nodiscard]] virtual std::uint32_t GetNextFreePriorityForWorkArea(eWorkAreaType workArea) const = 0;
};

}  // namespace salon::rules
