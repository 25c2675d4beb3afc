#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"

namespace salon::rules {
class IEmployeesSystem;
}

namespace salon::game::employees::actions {

// Yes while the employee sleeps.
class IsEmployeeSleeping final : public people::fsm::FlowEmployeeConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsEmployeeSleeping";

  protected:
    bool Condition() override;
};

// Yes when every other working employee of every work area sleeps, or there is no other.
class AreAllEmployeesGoingToSleep final : public people::fsm::FlowEmployeeConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AreAllEmployeesGoingToSleep";

    void Inject(platform::DiContainer& container) override;

  protected:
    bool Condition() override;

  private:
    std::shared_ptr<rules::IEmployeesSystem> employees_;
};

}  // namespace salon::game::employees::actions
