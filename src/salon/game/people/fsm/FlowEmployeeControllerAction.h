#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowControllerAction.h"

namespace salon::rules {
class EmployeeController;
}

namespace salon::game::people::fsm {

extern template class FlowControllerAction<rules::EmployeeController>;

// Base of the employee actions: the employee machine (EmployeeFSM::SetReferences) hands over the employee.
class FlowEmployeeControllerAction : public FlowControllerAction<rules::EmployeeController> {
  public:
    static constexpr std::string_view kPersonKind = "employee";

    void SetEmployeeController(const std::shared_ptr<rules::EmployeeController>& employee) {
        SetController(employee);
    }
    [[nodiscard]] std::shared_ptr<rules::EmployeeController> EmployeeController() const {
        return Controller();
    }
};

extern template class FlowConditionalAction<FlowEmployeeControllerAction>;

// A test on the employee: YesEvent or NoEvent (each when set) goes to its machine, then the action finishes.
class FlowEmployeeConditionalControllerAction : public FlowConditionalAction<FlowEmployeeControllerAction> {};

}  // namespace salon::game::people::fsm
