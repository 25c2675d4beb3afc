#pragma once

#include <map>
#include <memory>

#include "salon/rules/economy/boosting/Secondary/IBoostingActivationService.h"

namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::timedjobs::Primary {
class ITimedJobsSystem;
}
namespace salon::rules {
class IClientsSystem;
class IEmployeesSystem;
class VeskoPeopleController;
class PeopleGameplayNavigationSubController;
}  // namespace salon::rules

namespace salon::game::economy {

// The tap boost's effect: every client and working employee walks faster while it runs, and every
// running timed job gets an extra tick each boosted frame.
class BoostingActivationService final : public rules::Secondary::IBoostingActivationService {
  public:
    struct Ports {
        std::shared_ptr<modules::timedjobs::Primary::ITimedJobsSystem> timedJobs;
        std::shared_ptr<rules::IClientsSystem> clients;
        std::shared_ptr<rules::IEmployeesSystem> employees;
        std::shared_ptr<modules::people::Primary::IPeopleSystem> people;
    };

    explicit BoostingActivationService(Ports ports) : ports_(std::move(ports)) {}

    [[nodiscard]] bool IsActivated() const override { return isActivated_; }
    [[nodiscard]] bool WillAffectSomething() const override { return true; }
    // Everyone walking now walks at its path speed times the amount.
    void Activate(float totalAmount) override;
    void BoostSystems(float deltaAmount) override;
    // Everyone walking now gets its own speed back, people who joined during the boost included.
    void Deactivate() override;

    // The walking speeds read at activation, by person id.
    [[nodiscard]] const std::map<int, float>& PeopleSpeedsById() const { return peopleSpeedsById_; }

  private:
    template <typename F>
    void ForEveryone(F&& visit) const;

    Ports ports_;
    bool isActivated_ = false;
    std::map<int, float> peopleSpeedsById_;
};

}  // namespace salon::game::economy
