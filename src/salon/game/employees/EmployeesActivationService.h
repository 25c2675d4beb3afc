#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace modules::city::Primary {
class ICitySystem;
}

namespace salon::game::employees {

// The employees waiting for a free place, and where a newly spawned employee starts: hidden, asleep, at its
// work area's spawn point.
class EmployeesActivationService final : public rules::Secondary::IEmployeesActivationService {
  public:
    explicit EmployeesActivationService(std::shared_ptr<modules::city::Primary::ICitySystem> cities)
        : cities_(std::move(cities)) {}

    [[nodiscard]] const std::map<std::string, rules::eWorkAreaType>& EmployeesToSpawn() const override {
        return employeesToSpawn_;
    }
    void SetAsSpawnable(const std::string& templateId, rules::eWorkAreaType workArea) override;
    void EmployeeHasSpawned(rules::EmployeeController& employee) override;
    // Drops the employees spawned since the last tick from the waiting table.
    void Tick(float deltaTime) override;

  private:
    std::weak_ptr<modules::city::Primary::ICitySystem> cities_;  // weak: the city's listener holds the staff
    std::map<std::string, rules::eWorkAreaType> employeesToSpawn_;
    std::vector<std::string> toRemove_;
};

}  // namespace salon::game::employees
