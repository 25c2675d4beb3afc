#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"

namespace salon::game::people::fsm {

// Base of the actions that act on one kind of salon person. The person's machine hands the person over
// (its SetReferences); the action holds it weakly, so a despawned person is not kept alive. The members
// are defined once and instantiated for each person kind in FlowControllerAction.cpp.
template <class TController>
class FlowControllerAction : public platform::fsm::Action {
  public:
    void SetController(const std::shared_ptr<TController>& person) { controller_ = person; }
    // None until the machine has handed the person over, and once that person is gone.
    [[nodiscard]] std::shared_ptr<TController> Controller() const { return controller_.lock(); }

  protected:
    // To the person's machine (the deepest enabled one receives it).
    void SendToPerson(std::string_view eventName) const;
    void SendToPerson(const platform::fsm::EventParam& event) const;

  private:
    std::weak_ptr<TController> controller_;
};

// A test on the person: on entering the state, YesEvent or NoEvent (each when set) goes to the person's
// machine, then the action finishes. Without a person it logs an error, sends nothing and finishes.
// TBase names the person kind in that line (TBase::kPersonKind).
template <class TBase>
class FlowConditionalAction : public TBase {
  public:
    platform::fsm::EventParam YesEvent;
    platform::fsm::EventParam NoEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() final;

  protected:
    // Called only while the person lives.
    virtual bool Condition() = 0;
};

}  // namespace salon::game::people::fsm
