/*
 * Declares employee actions that do their work in OnEnter. Only the despawn needs a system from
 * the container, so its Inject has to run before it is entered; otherwise the despawn is skipped.
 */
#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"

namespace salon::rules {
class IEmployeesSystem;
}

namespace salon::game::employees::actions {

// Writes its parameter to the employee's model, the same flag the sleep conditions read.
class SetEmployeeSleeping final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetEmployeeSleeping";
    // Described as required, so the machine's data is expected to supply it.
    platform::fsm::BoolParam isSleeping;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Lets the employee's current client go.
class FreeClient final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FreeClient";

    void OnEnter() override;
};

// The employee leaves the salon at the employees system's next tick.
class DespawnEmployee final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "DespawnEmployee";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IEmployeesSystem> employees_;
};

}  // namespace salon::game::employees::actions
