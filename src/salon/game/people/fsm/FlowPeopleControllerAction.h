#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"

namespace salon::rules {
class VeskoPeopleController;
}
namespace salon::game::time {
class ReceptionService;
}

namespace salon::game::people::fsm {

// Base of the actions that act on any salon person. The person's machine hands the person over
// (PeopleFSM::SetReferences); the action holds it weakly, so a despawned person is not kept alive.
class FlowPeopleControllerAction : public platform::fsm::Action {
  public:
    void SetPeopleController(const std::shared_ptr<rules::VeskoPeopleController>& person) {
        peopleController_ = person;
    }
    // None until the machine has been given a salon person, and once that person is gone.
    [[nodiscard]] std::shared_ptr<rules::VeskoPeopleController> PeopleController() const {
        return peopleController_.lock();
    }

  protected:
    // To the person's machine (the deepest enabled one receives it).
    void SendToPerson(std::string_view eventName) const;
    void SendToPerson(const platform::fsm::EventParam& event) const;

  private:
    std::weak_ptr<rules::VeskoPeopleController> peopleController_;
};

// A test on the person: on entering the state, YesEvent or NoEvent (each when set) goes to the person's
// machine, then the action finishes. Without a person it sends nothing and finishes.
class FlowConditionalPeopleControllerAction : public FlowPeopleControllerAction {
  public:
    platform::fsm::EventParam YesEvent;
    platform::fsm::EventParam NoEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() final;

  protected:
    // Called only while the person lives.
    virtual bool Condition() = 0;
};

// A person action that needs the reception service.
class FlowReceptionPeopleControllerAction : public FlowPeopleControllerAction {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    std::shared_ptr<time::ReceptionService> _reception;
};

// A test on the person and the reception, sent as FlowConditionalPeopleControllerAction does.
class FlowReceptionConditionalControllerAction : public FlowReceptionPeopleControllerAction {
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
