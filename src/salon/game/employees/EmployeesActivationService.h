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
        : _cities(std::move(cities)) {}

    [[nodiscard]] const std::map<std::string, rules::eWorkAreaType>& EmployeesToSpawn() const override {
        return _employeesToSpawn;
    }
    void SetAsSpawnable(const std::string& templateId, rules::eWorkAreaType workArea) override;
    void EmployeeHasSpawned(rules::EmployeeController& employee) override;
    // Drops the employees spawned since the last tick from the waiting table.
    void Tick(float deltaTime) override;

  private:
    std::weak_ptr<modules::city::Primary::ICitySystem> _cities;  // weak: the city's listener holds the staff
    std::map<std::string, rules::eWorkAreaType> _employeesToSpawn;
    std::vector<std::string> _toRemove;
};

}  // namespace salon::game::employees
