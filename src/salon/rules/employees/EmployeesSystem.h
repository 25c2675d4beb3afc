#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/employees/PeoplePersistentModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace salon::rules {

// The ports the employees system calls out to. heldPeopleRecord gives the people member of the save document
// held now (none without one); it may be empty.
struct EmployeesSystemPorts {
    std::shared_ptr<Secondary::IEmployeesSpawnService> spawn;
    std::shared_ptr<Secondary::IEmployeesLevelProviderService> levelProvider;
    std::shared_ptr<Secondary::IEmployeesActivationService> activation;
    std::shared_ptr<Secondary::IEmployeesEventsListener> eventsListener;
    std::shared_ptr<Secondary::IEmployeesStaticModelsService> staticModels;
    std::shared_ptr<Secondary::IEmployeesPriorityService> priority;
    std::function<const PeoplePersistentModel*()> heldPeopleRecord;
};

// The working employees per work area, the queue of employees waiting for room and the despawns due at
// the next tick. Lives from city load (Initialize) to city unload (Dispose).
class EmployeesSystem : public IEmployeesSystem {
  public:
    explicit EmployeesSystem(EmployeesSystemPorts ports);
    ~EmployeesSystem() override;

    [[nodiscard]] const EmployeesByArea& WorkingEmployeesByArea() const override {
        return workingEmployeesByArea_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<const VeskoPeopleStaticModel>>& Employees()
        const override {
        return employees_;
    }
    [[nodiscard]] float TotalClientsAttended() const override { return totalClientsAttended_; }
    [[nodiscard]] int TotalEmployeesWorking() const override;
    [[nodiscard]] bool IsInitialized() const override { return isInitialized_; }
    // The main character while it works.
    [[nodiscard]] std::shared_ptr<EmployeeController> MainEmployee() const;

    void Initialize() override;
    // Hands every working employee to the spawn port, without listener calls, then forgets them.
    void Dispose() override;
    void Tick(float deltaTime) override;

    std::shared_ptr<EmployeeController> ActivateEmployee(const std::string& templateId,
                                                         eWorkAreaType workArea) override;
    void DeactivateEmployee(EmployeeController& employee) override;
    [[nodiscard]] std::shared_ptr<EmployeeController> FindFirst(const Predicate& predicate) const override;
    [[nodiscard]] EmployeeList Find(const Predicate& predicate) const override;
    // A working employee's count, else its saved record's, else 0.
    [[nodiscard]] int GetEmployeeClientsAttended(const std::string& templateId) const override;
    [[nodiscard]] int GetEmployeeLevel(const std::string& templateId) const override;
    void DespawnEmployee(const std::shared_ptr<EmployeeController>& employee) override;
    void AddClientdAttended() override { totalClientsAttended_ += 1.0f; }
    // Counts employees at work and at rest.
    void RefreshTotalClientsAttended() override;
    // The priority stays; the staff screen sets a new one.
    void ChangeWorkingAreaToWorkingEmployee(EmployeeController& employee, eWorkAreaType newWorkArea) override;
    [[nodiscard]] std::uint32_t GetNextFreePriorityForWorkArea(eWorkAreaType workArea) const override;

  private:
    [[nodiscard]] int WorkingIn(eWorkAreaType workArea) const;
    [[nodiscard]] bool IsWorking(const std::string& templateId) const;
    std::shared_ptr<EmployeeController> SpawnEmployee(const std::string& templateId, eWorkAreaType workArea);
    void Despawn(const std::shared_ptr<EmployeeController>& employee);
    // The employee's record in the save document held now; none without one.
    [[nodiscard]] const EmployeePersistentModel* SavedRecord(const std::string& templateId) const;

    EmployeesByArea workingEmployeesByArea_;
    EmployeeList toRemove_;
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> employees_;
    float totalClientsAttended_ = 0.0f;
    bool isInitialized_ = false;
    EmployeesSystemPorts ports_;
};

}  // namespace salon::rules
