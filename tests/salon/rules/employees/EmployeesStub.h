/*
 * Answers staff questions from values a test writes straight into its public fields, without
 * creating any employee. Calls that would change the staff do nothing, and lookups find no one, so
 * the fields stay as the test left them.
 */
#pragma once

// An employees system that answers from plain maps, for rules that only read it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace employeestest {

using namespace salon::rules;

struct EmployeesStub : IEmployeesSystem {
    // Keyed by employee id; an id that isn't listed counts as 0.
    std::map<std::string, int> attended, levels;
    // Set independently of byArea: filling one doesn't update the other.
    int working = 0;
    // Both areas exist from the start, so a rule can look up an area with nobody in it.
    EmployeesByArea byArea{{eWorkAreaType::ZezuvIder, {}}, {eWorkAreaType::CoffeeShop, {}}};
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> records;

    const EmployeesByArea& WorkingEmployeesByArea() const override { return byArea; }
    const std::vector<std::shared_ptr<const VeskoPeopleStaticModel>>& Employees() const override {
        return records;
    }
    // Stays 0 whatever the attended map holds.
    float TotalClientsAttended() const override { return 0.0f; }
    int TotalEmployeesWorking() const override { return working; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // Null is also what the real system returns when an employee can't start at once.
    std::shared_ptr<EmployeeController> ActivateEmployee(const std::string&, eWorkAreaType) override {
        return nullptr;
    }
    void DeactivateEmployee(EmployeeController&) override {}
    std::shared_ptr<EmployeeController> FindFirst(const Predicate&) const override { return nullptr; }
    EmployeeList Find(const Predicate&) const override { return {}; }
    int GetEmployeeClientsAttended(const std::string& id) const override {
        return attended.contains(id) ? attended.at(id) : 0;
    }
    int GetEmployeeLevel(const std::string& id) const override {
        return levels.contains(id) ? levels.at(id) : 0;
    }
    void DespawnEmployee(const std::shared_ptr<EmployeeController>&) override {}
    void AddClientdAttended() override {}
    void RefreshTotalClientsAttended() override {}
    void ChangeWorkingAreaToWorkingEmployee(EmployeeController&, eWorkAreaType) override {}
    std::uint32_t GetNextFreePriorityForWorkArea(eWorkAreaType) const override { return 0; }
};

}  // namespace employeestest
