#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {
class EmployeeController;
struct VeskoPeopleStaticModel;
}  // namespace salon::rules

namespace salon::rules::Secondary {

// Puts employees into the world and takes them out.
class IEmployeesSpawnService {
  public:
    virtual ~IEmployeesSpawnService() = default;
    // A new employee of that people record, already placed in the world.
    virtual std::shared_ptr<EmployeeController> SpawnEmployee(const std::string& templateId) = 0;
    // Removes the person from the people system.
    virtual void DespawnEmployee(EmployeeController& employee) = 0;
    // Whether the area has room for one more; false while no salon city is loaded.
    [[nodiscard]] virtual bool CanSpawnEmployee(eWorkAreaType workArea,
                                                int currentWorkingEmployees) const = 0;
};

// The employees waiting for room in their work area.
class IEmployeesActivationService {
  public:
    virtual ~IEmployeesActivationService() = default;
    [[nodiscard]] virtual const std::map<std::string, eWorkAreaType>& EmployeesToSpawn() const = 0;
    // Queues the employee; an id already queued keeps its first area.
    virtual void SetAsSpawnable(const std::string& templateId, eWorkAreaType workArea) = 0;
    // Takes the employee off the queue, not before the next Tick: the system calls it while walking the
    // queue.
    virtual void EmployeeHasSpawned(EmployeeController& employee) = 0;
    virtual void Tick(float deltaTime) = 0;
};

class IEmployeesEventsListener {
  public:
    virtual ~IEmployeesEventsListener() = default;
    virtual void OnEmployeeHasSpawned(EmployeeController& employee) = 0;
    virtual void OnEmployeeHasDespawned(EmployeeController& employee) = 0;
    virtual void OnEmployeeHasAttendedClient(EmployeeController& employee) = 0;
};

class IEmployeesLevelProviderService {
  public:
    virtual ~IEmployeesLevelProviderService() = default;
    // The employee's unlocked level; 0 while locked.
    [[nodiscard]] virtual int GetEmployeeLevel(const std::string& templateId) const = 0;
};

class IEmployeesPriorityService {
  public:
    virtual ~IEmployeesPriorityService() = default;
    // The priority a newcomer to the area gets, given who works there now.
    [[nodiscard]] virtual std::uint32_t GetPriorityForNewEmployee(
        const std::vector<std::shared_ptr<EmployeeController>>& currentEmployeesInArea,
        eWorkAreaType workArea) const = 0;
};

class IEmployeesStaticModelsService {
  public:
    virtual ~IEmployeesStaticModelsService() = default;
    // The people records whose employee type is not None.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> Employees() const = 0;
};

}  // namespace salon::rules::Secondary
