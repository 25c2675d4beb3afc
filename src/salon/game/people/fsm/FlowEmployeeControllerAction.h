#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"

namespace salon::rules {
class EmployeeController;
}

namespace salon::game::people::fsm {

// Base of the employee actions: the employee machine (EmployeeFSM::SetReferences) hands over the employee,
// held weakly.
class FlowEmployeeControllerAction : public platform::fsm::Action {
  public:
    void SetEmployeeController(const std::shared_ptr<rules::EmployeeController>& employee) {
        employee_ = employee;
    }
    // None until the machine has been given an employee, and once that employee is gone.
    [[nodiscard]] std::shared_ptr<rules::EmployeeController> EmployeeController() const {
        return employee_.lock();
    }

  protected:
    // To the employee's machine (the deepest enabled one receives it).
    void SendToPerson(std::string_view eventName) const;
    void SendToPerson(const platform::fsm::EventParam& event) const;

  private:
    std::weak_ptr<rules::EmployeeController> employee_;
};

// A test on the employee: YesEvent or NoEvent (each when set) goes to its machine, then the action finishes.
class FlowEmployeeConditionalControllerAction : public FlowEmployeeControllerAction {
  public:
    platform::fsm::EventParam YesEvent;
    platform::fsm::EventParam NoEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() final;

  protected:
    // Called only while the employee lives.
    virtual bool Condition() = 0;
};

}  // namespace salon::game::people::fsm
