#pragma once

#include <functional>
#include <memory>
#include <string>

#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::city::Primary {
class ICitySystem;
}

namespace salon::game::employees {

// Creates and removes employee persons through the people system, and tells whether a work area of the
// loaded city has a free cutting chair. Both are held weakly: through the city's listener and the
// employees' own parts they hold the employees system, which holds this service. A new employee takes
// the current gameplay state: frozen while gameplay is paused, going on otherwise.
class EmployeesSpawnService final : public rules::Secondary::IEmployeesSpawnService {
  public:
    // Without `isGameplayRunning` a new employee keeps the state it was made with.
    EmployeesSpawnService(std::shared_ptr<modules::people::Primary::IPeopleSystem> people,
                          std::shared_ptr<modules::city::Primary::ICitySystem> cities,
                          std::function<bool()> isGameplayRunning = {})
        : people_(std::move(people)),
          cities_(std::move(cities)),
          isGameplayRunning_(std::move(isGameplayRunning)) {}

    // The person on a free id, placed in the world; none (logged) when the people system makes no
    // employee of that record.
    std::shared_ptr<rules::EmployeeController> SpawnEmployee(const std::string& templateId) override;
    void DespawnEmployee(rules::EmployeeController& employee) override;
    [[nodiscard]] bool CanSpawnEmployee(rules::eWorkAreaType workArea,
                                        int currentWorkingEmployees) const override;

  private:
    // From the last id handed out upwards, the first id the people system does not hold. Shares the
    // people system's id space with the clients' search, so the two never hand out one id twice.
    int NextFreeId(const modules::people::Primary::IPeopleSystem& people);

    std::weak_ptr<modules::people::Primary::IPeopleSystem> people_;
    std::weak_ptr<modules::city::Primary::ICitySystem> cities_;
    std::function<bool()> isGameplayRunning_;
    int lastId_ = 0;
};

}  // namespace salon::game::employees
